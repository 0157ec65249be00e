"""The verdicts of an end-to-end script: one ok:/FAIL: line per check, and
how many failed, for the script's exit status."""

failures = 0


def passed(message):
    print(f"ok:   {message}", flush=True)


def failed(message):
    global failures
    failures += 1
    print(f"FAIL: {message}", flush=True)


def check(condition, ok, fail):
    (passed if condition else failed)(ok if condition else fail)
    return condition
