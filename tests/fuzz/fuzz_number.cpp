// The number rule on any value: it must agree with the C library on the part it reads, round
// halves to even and say exactly when a number does not fit.
#include "fuzzcheck.h"

#include "files/number.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number the rule should read, by strtod on the part of the value it takes.
double expected(std::string_view value)
{
    size_t i = value.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return 0;
    }
    std::string part;
    if (value[i] == '+' || value[i] == '-') {
        part += value[i++];
    }
    bool digits = false;
    while (i < value.size() && isDigit(value[i])) {
        part += value[i++];
        digits = true;
    }
    if (i < value.size() && value[i] == '.') {
        part += value[i++];
        while (i < value.size() && isDigit(value[i])) {
            part += value[i++];
            digits = true;
        }
    }
    if (!digits) {
        return 0;
    }
    const double n = std::strtod(part.c_str(), nullptr);
    if (std::isinf(n)) {
        return std::copysign(std::numeric_limits<double>::max(), n);
    }
    return n;
}

template <typename Int> void checkWidth(double rounded, std::optional<Int> n, const char* what)
{
    const bool fits = rounded >= double(std::numeric_limits<Int>::min()) &&
                      rounded <= double(std::numeric_limits<Int>::max());
    check(n.has_value() == fits, what);
    if (n) {
        check(double(*n) == rounded, what);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    const double n = files::readNumber(value);
    check(std::isfinite(n), "a number read is finite");
    const double want = expected(value);
    // strtod keeps the sign of a zero; the rule need not.
    check(n == want || (n == 0 && want == 0), "the rule reads what strtod reads");

    const double rounded = files::roundHalfEven(n);
    check(std::floor(rounded) == rounded, "rounding gives a whole number");
    check(std::fabs(rounded - n) <= 0.5, "rounding moves at most one half");
    if (std::fabs(rounded - n) == 0.5) {
        check(std::fmod(rounded, 2.0) == 0.0, "a half goes to the even neighbour");
    }
    checkWidth(rounded, files::toInt16(n), "16 bits");
    checkWidth(rounded, files::toInt32(n), "32 bits");
    return 0;
}
