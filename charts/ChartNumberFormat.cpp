#include "ChartNumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace egd {

namespace {

// Rounds to the nearest integer with ties toward positive infinity; adding 0.5 first would
// misround 0.49999999999999994.
double roundHalfUp(double x) {
    const double down = std::floor(x);
    return (x - down >= 0.5) ? down + 1.0 : down;
}

} // namespace

QString ChartNumberFormat::shortestText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0)
        return QStringLiteral("0");
    if (value < 0)
        return QLatin1Char('-') + shortestText(-value);

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.')
            digits += text[i];
    }
    const int k = static_cast<int>(digits.size());
    const int n = std::stoi(text.substr(ePos + 1)) + 1; // value = 0.digits * 10^n

    // GCC 12 misreads chained std::string concatenation (-Wrestrict), hence the appends.
    std::string out;
    if (k <= n && n <= 21) {
        out.append(digits).append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n))
            .append(1, '.')
            .append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-n), '0').append(digits);
    } else {
        const int exponent = n - 1;
        out.append(digits, 0, 1);
        if (k > 1)
            out.append(1, '.').append(digits, 1);
        out.append(exponent < 0 ? "e-" : "e+").append(std::to_string(std::abs(exponent)));
    }
    return QString::fromStdString(out);
}

QString ChartNumberFormat::axisLabel(double value) {
    constexpr double factor = 100.0;
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    const double scaled = value * factor;
    // Multiplying by 100 and dividing back only reproduces the value while the scaled value is an
    // exact integer; beyond that it writes 1e21 as 999999999999999900000 (and overflows near the end
    // of the double range), and such values have no hundredths to round anyway.
    const double rounded = std::fabs(scaled) < exactIntegers ? roundHalfUp(scaled) / factor : value;
    return shortestText(rounded);
}

QString ChartNumberFormat::axisLabel(double value, const QLocale& locale) {
    const QString plain = axisLabel(value);
    if (!std::isfinite(value))
        return plain;
    const bool negative = plain.startsWith(QLatin1Char('-'));
    QString text = negative ? plain.mid(1) : plain;
    // The exponent's own sign ("1.5e+21", "1.5e-7") stays as the plain label writes it.
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return negative ? locale.negativeSign() + text : text;
}

} // namespace egd
