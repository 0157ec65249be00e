#include "clock/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstring>
#include <string>
#include <string_view>

namespace vantor {

QChar asciiForm(QChar typed)
{
    const char16_t c = typed.unicode();
    if (c >= u'０' && c <= u'９')
        return QChar(u'0' + (c - u'０'));
    switch (c) {
    case u'：':
        return QLatin1Char(':');
    case u'＋':
        return QLatin1Char('+');
    case u'－':
    case u'−':
        return QLatin1Char('-');
    case u'．':
        return QLatin1Char('.');
    case u'\u3000':
        return QLatin1Char(' ');
    default:
        return typed;
    }
}

namespace {

struct Scanned {
    double value = 0;
    qsizetype end = 0; // where the number ends, or 0 when there is none
};

// The leading run of characters a number is written with, in their ASCII forms.
std::string numberCharacters(QStringView text)
{
    std::string ascii;
    for (QChar typed : text) {
        const char16_t c = asciiForm(typed).unicode();
        if (c == 0 || c > 0x7f || !std::strchr("0123456789+-.eE \t", c))
            break;
        ascii += char(c);
    }
    return ascii;
}

// A number beyond the double range is too large, not too small, when its first
// significant digit stands left of the point, its exponent counted.
bool tooLarge(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const auto point = qsizetype(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = qsizetype(mantissa.find_first_of("123456789"));
    long long place = point - first + (first > point ? 1 : 0);
    if (exponentAt < number.size()) {
        std::string_view exponent = number.substr(exponentAt + 1);
        const bool negative = exponent.front() == '-';
        if (exponent.front() == '+' || negative)
            exponent.remove_prefix(1);
        long long e = 0;
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), e).ec != std::errc())
            e = std::numeric_limits<long long>::max() / 2; // beyond any count of digits
        place += negative ? -e : e;
    }
    return place > 0;
}

Scanned scanNumber(QStringView text)
{
    const std::string ascii = numberCharacters(text);
    const char *const first = ascii.data();
    const char *const last = first + ascii.size();
    const char *p = std::find_if_not(first, last, [](char c) { return c == ' ' || c == '\t'; });
    bool negative = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-'))
        ++p;
    if (p == last || *p == '-') // one sign only; from_chars would take a second minus
        return {};
    // from_chars, unlike strtod, reads a point as the decimal separator whatever
    // C locale the application took from its environment.
    double value = 0;
    const auto [end, error] = std::from_chars(p, last, value);
    if (error == std::errc::invalid_argument)
        return {};
    if (error == std::errc::result_out_of_range)
        value = tooLarge({p, std::size_t(end - p)}) ? std::numeric_limits<double>::max() : 0.0;
    else if (value == 0)
        negative = false; // "-0" is plain 0
    return {negative ? -value : value, end - first};
}

} // namespace

double numericValue(QStringView text)
{
    return scanNumber(text).value;
}

bool isPlainNumber(QStringView text)
{
    const qsizetype end = scanNumber(text).end;
    if (end == 0)
        return false;
    for (qsizetype i = end; i < text.size(); ++i)
        if (asciiForm(text[i]) != QLatin1Char(' ') && asciiForm(text[i]) != QLatin1Char('\t'))
            return false;
    return true;
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::nearbyint(value)); // the default rounding mode is to even
}

qint64 wholeValue(QStringView text)
{
    return roundHalfEven(numericValue(text));
}

} // namespace vantor
