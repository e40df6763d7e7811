// Reading a level's [Info] section with the profile reader, and making its texts safe to show.
#include "levelinfo.h"

#include "datei.h"
#include "profil.h"

#include <array>
#include <utility>

namespace quorvel {
namespace {

// The length of the valid UTF-8 sequence at the start of s, or 0 when there is none
// (overlong forms, surrogates and code points beyond U+10FFFF are not valid).
std::size_t utf8Laenge(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // s must not be empty; sicherText calls only while bytes are left.
    const unsigned char c = b(0);
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char min = 0x80, max = 0xBF; // the allowed range of the second byte
    // C0 and C1 could only begin overlong forms of ASCII, so the range starts at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would be overlong (under U+0800); after ED one above 9F
        // would be a surrogate (from U+D800).
        min = c == 0xE0 ? 0xA0 : 0x80;
        max = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // After F0 a second byte below 90 would be overlong (under U+10000); F4 8F is the last
        // start within U+10FFFF.
        min = c == 0xF0 ? 0x90 : 0x80;
        max = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so that b(1) and the loop below stay inside s.
    if (s.size() < n || b(1) < min || b(1) > max)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF)
            return 0;
    return n;
}

// A bad byte is replaced singly and reading resumes right behind it: C3 28 becomes U+FFFD and "(",
// so a broken sequence doesn't swallow the character after it.
std::string sicherText(std::string_view roh)
{
    std::string text;
    text.reserve(roh.size());
    while (!roh.empty()) {
        const std::size_t n = utf8Laenge(roh);
        if (n == 0) {
            text += "\xEF\xBF\xBD"; // U+FFFD
            roh.remove_prefix(1);
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(roh[0]);
        if (n == 1 && (c < 0x20 || c == 0x7F))
            text += ' ';
        else
            text.append(roh.substr(0, n));
        roh.remove_prefix(n);
    }
    return text;
}

// Takes sections and entries from leseProfil and keeps those of the first [Info]; leseLevelInfo
// then takes info out.
class InfoEmpfaenger final : public ProfilEmpfaenger {
public:
    void abschnitt(std::string_view name) override
    {
        // A second [Info] finds gesehen_ set, so imInfo_ turns false and its entries are passed
        // over.
        imInfo_ = !gesehen_ && gleichOhneFall(name, "Info");
        gesehen_ = gesehen_ || imInfo_;
    }

    void eintrag(std::string_view schluessel, std::string_view wert) override
    {
        if (!imInfo_)
            return;
        const std::array<std::pair<std::string_view, std::string*>, 7> felder{{
            {"Name", &info.name},
            {"Beschreibung", &info.beschreibung},
            {"Kapitel", &info.kapitel},
            {"Autor", &info.autor},
            {"Name[en]", &info.nameEn},
            {"Beschreibung[en]", &info.beschreibungEn},
            {"Kapitel[en]", &info.kapitelEn},
        }};
        // felder and gelesen_ share the index i, so a new key needs both arrays enlarged.
        for (std::size_t i = 0; i < felder.size(); ++i)
            if (gleichOhneFall(schluessel, felder[i].first) && !gelesen_[i]) {
                // Marked even for an empty value: after "Name=" a later "Name=X" no longer counts.
                gelesen_[i] = true;
                *felder[i].second = sicherText(wert);
            }
    }

    LevelInfo info;

private:
    bool imInfo_ = false;
    bool gesehen_ = false;
    std::array<bool, 7> gelesen_{};
};

} // namespace

LevelInfo inSprache(LevelInfo info, std::string_view sprache)
{
    if (sprache != "en")
        return info;
    // The pairs point into the function's own copy of info, so the caller's texts stay as they
    // are. There is no English author to take over.
    for (const auto& [text, englisch] : {std::pair(&info.name, &info.nameEn),
                                         std::pair(&info.beschreibung, &info.beschreibungEn),
                                         std::pair(&info.kapitel, &info.kapitelEn)})
        if (!englisch->empty())
            *text = *englisch;
    return info;
}

LevelInfo leseLevelInfo(std::string_view text)
{
    InfoEmpfaenger empfaenger;
    leseProfil(text, empfaenger);
    // A member is not moved implicitly on return; without std::move the texts would be copied.
    return std::move(empfaenger.info);
}

LevelInfo leseLevelInfoDatei(const std::string& pfad, std::uint64_t maxGroesse)
{
    // Anfang lets a level larger than maxGroesse still give the texts found in its first bytes; a
    // failed open leaves bytes empty and so every text too.
    return leseLevelInfo(leseDatei(pfad, maxGroesse, Uebergroesse::Anfang).bytes);
}

} // namespace quorvel
