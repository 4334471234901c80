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
    const QString unsignedText = negative ? plain.mid(1) : plain;
    const auto ePos = unsignedText.indexOf(QLatin1Char('e'));
    const QString mantissa = ePos < 0 ? unsignedText : unsignedText.left(ePos);
    const QString exponent = ePos < 0 ? QString() : unsignedText.mid(ePos);
    const auto point = mantissa.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? mantissa : mantissa.left(point);
    const QString fraction = point < 0 ? QString() : mantissa.mid(point + 1);
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator) && exponent.isEmpty()) {
        for (auto i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, locale.groupSeparator());
    }
    QString text = negative ? locale.negativeSign() : QString();
    text += integer;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    return text + exponent;
}

QString ChartNumberFormat::tooltipNumber(double value, QChar thousandsSeparator) {
    if (!std::isfinite(value))
        return shortestText(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || (magnitude != 0.0 && magnitude < 1e-4)) {
        QString text = QString::number(value, 'e', 5);
        const auto ePos = text.indexOf(QLatin1Char('e'));
        QString mantissa = text.left(ePos);
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
        return mantissa + text.mid(ePos);
    }

    QString text = QString::number(magnitude, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    const auto point = text.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    for (auto i = integer.size() - 3; i > 0; i -= 3)
        integer.insert(i, thousandsSeparator);
    const bool negative = value < 0 && (integer != QLatin1String("0") || !fraction.isEmpty());
    return (negative ? QStringLiteral("-") : QString()) + integer + fraction;
}

} // namespace egd
