// The shortest decimal text that reads back as exactly the same double, built from printf's correctly
// rounded digits and strtod's check.
#include "zahltext.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorvel::replay {
namespace {

// A decimal number: ziffern (no leading zero) times 10^(exponent - ziffern.size() + 1).
struct Dezimal {
    std::string ziffern;
    int exponent = 0;
};

double alsDouble(const Dezimal& d, bool negativ)
{
    const std::string text = (negativ ? "-" : "") + d.ziffern + "e" + std::to_string(d.exponent - static_cast<int>(d.ziffern.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// The correctly rounded decimal of |wert| with that many significant digits.
Dezimal gerundet(double wert, int stellen)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", stellen - 1, std::fabs(wert));
    const std::string s = text;
    const std::size_t e = s.find('e');
    Dezimal d;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.ziffern += s[i];
    d.exponent = std::atoi(s.c_str() + e + 1);
    return d;
}

// The next decimal of the same number of digits above or below (schritt +1 or -1); digits that
// carry over or run out change the exponent so that the count of digits stays.
Dezimal daneben(Dezimal d, int schritt)
{
    std::string& z = d.ziffern;
    int i = static_cast<int>(z.size()) - 1;
    if (schritt > 0) {
        while (i >= 0 && z[static_cast<std::size_t>(i)] == '9')
            z[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            z.insert(z.begin(), '1');
            z.pop_back();
            ++d.exponent;
        } else {
            ++z[static_cast<std::size_t>(i)];
        }
    } else {
        while (i >= 0 && z[static_cast<std::size_t>(i)] == '0')
            z[static_cast<std::size_t>(i--)] = '9';
        assert(i >= 0);
        --z[static_cast<std::size_t>(i)];
        if (z.front() == '0') {
            z.erase(z.begin());
            z.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

// The decimal with the fewest digits that reads back as wert; of those, the nearest.
Dezimal kuerzeste(double wert)
{
    const bool negativ = std::signbit(wert);
    for (int stellen = 1; stellen < 17; ++stellen) {
        const Dezimal naechste = gerundet(wert, stellen);
        if (alsDouble(naechste, negativ) == wert)
            return naechste;
        // Just above a power of two the interval that reads back as wert is narrower below than
        // above: a neighbour of the nearest decimal may lie inside it while the nearest does not.
        for (const int schritt : {1, -1}) {
            if (schritt < 0 && naechste.ziffern == std::string(static_cast<std::size_t>(stellen), '0'))
                continue;
            const Dezimal nachbar = daneben(naechste, schritt);
            if (alsDouble(nachbar, negativ) == wert)
                return nachbar;
        }
    }
    return gerundet(wert, 17);
}

} // namespace

std::string kuerzesteZahl(double wert)
{
    assert(std::isfinite(wert));
    const std::string vorzeichen = std::signbit(wert) ? "-" : "";
    if (wert == 0)
        return vorzeichen + "0";
    Dezimal d = kuerzeste(wert);
    while (d.ziffern.size() > 1 && d.ziffern.back() == '0')
        d.ziffern.pop_back();
    const int n = static_cast<int>(d.ziffern.size());
    const int e = d.exponent;

    std::string wissenschaftlich = d.ziffern.substr(0, 1);
    if (n > 1)
        wissenschaftlich += "." + d.ziffern.substr(1);
    const std::string hoch = std::to_string(e < 0 ? -e : e);
    wissenschaftlich += std::string(e < 0 ? "e-" : "e+") + (hoch.size() < 2 ? "0" : "") + hoch;

    std::string fest;
    if (e < 0)
        fest = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.ziffern;
    else if (n - 1 == e)
        fest = d.ziffern;
    else if (n - 1 < e) {
        // An integer longer than its shortest digits: written out exactly, as std::to_chars does.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", std::fabs(wert));
        fest = text;
    }
    else
        fest = d.ziffern.substr(0, static_cast<std::size_t>(e + 1)) + "." + d.ziffern.substr(static_cast<std::size_t>(e + 1));

    return vorzeichen + (wissenschaftlich.size() < fest.size() ? wissenschaftlich : fest);
}

} // namespace quorvel::replay
