// Tells, from inside Wine, how Windows itself keeps a window of the program:
//   window_styles TITLE   prints the extended styles of the visible window with
//                         that title that the smoke test checks, one a line;
//                         exit 1 if there is no such window
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2)
        return 2;
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window || !IsWindowVisible(window))
        return 1;
    const LONG_PTR styles = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const struct {
        LONG_PTR bit;
        const char *name;
    } known[] = {{WS_EX_TOPMOST, "WS_EX_TOPMOST"},
                 {WS_EX_TOOLWINDOW, "WS_EX_TOOLWINDOW"},
                 {WS_EX_LAYERED, "WS_EX_LAYERED"},
                 {WS_EX_TRANSPARENT, "WS_EX_TRANSPARENT"},
                 {WS_EX_APPWINDOW, "WS_EX_APPWINDOW"}};
    for (const auto &style : known)
        if (styles & style.bit)
            std::printf("%s\n", style.name);
    BYTE alpha = 255;
    DWORD flags = 0;
    if ((styles & WS_EX_LAYERED) && GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA))
        std::printf("alpha %d\n", int(alpha));
    return 0;
}
