// The page's scripts against the module's tables: every name the scripts use (Befehl.Pause, Feld.SchautZu, Tabellen.totzone, a medal) is one the module hands over, and no script types a table of numbers again.
#include "web/tabellen.h"

#include "testhilfe/dateiinhalt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::web {
namespace {

namespace fs = std::filesystem;

using quorvel::test::liesDatei;

// The member names of the object "schluessel":{…} (or, with "", of the whole object's top level) in json.
std::set<std::string> namenIn(const std::string& json, const std::string& schluessel)
{
    std::size_t anfang = 0;
    if (!schluessel.empty()) {
        anfang = json.find("\"" + schluessel + "\":{");
        if (anfang == std::string::npos)
            return {};
        anfang = json.find('{', anfang);
    }
    // Members at depth one of the object starting at anfang.
    std::set<std::string> namen;
    int tiefe = 0;
    for (std::size_t i = anfang; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const std::size_t ende = json.find('"', i + 1);
            if (tiefe == 1 && json[ende + 1] == ':')
                namen.insert(json.substr(i + 1, ende - i - 1));
            i = ende;
        } else if (c == '{' || c == '[') {
            ++tiefe;
        } else if (c == '}' || c == ']') {
            if (--tiefe == 0)
                break;
        }
    }
    return namen;
}

// What a script names that the tables don't have, one line each.
std::vector<std::string> pruefe(const std::string& datei, const std::string& js, const std::string& tabellen)
{
    std::vector<std::string> fehler;
    const std::pair<const char*, const char*> gruppen[] = {
        {"Befehl", "befehlsnamen"}, {"Feld", "felder"}, {"Ereignis", "ereignisse"}, {"Pfeil", "pfeile"}, {"Tabellen", ""}};
    for (const auto& [name, schluessel] : gruppen) {
        const std::set<std::string> bekannt = namenIn(tabellen, schluessel);
        const std::regex verwendet(std::string("\\b") + name + "\\.([A-Za-z]+)");
        for (auto it = std::sregex_iterator(js.begin(), js.end(), verwendet); it != std::sregex_iterator(); ++it)
            if (!bekannt.contains((*it)[1].str()))
                fehler.push_back(datei + ": " + name + "." + (*it)[1].str() + " is not in the module's tables");
        // A table of numbers typed again: `Feld = { TaxiLeft: 0` …
        const std::regex abgeschrieben(std::string("\\b") + name + "\\s*=\\s*\\{\\s*[A-Za-z]+\\s*:");
        if (std::regex_search(js, abgeschrieben))
            fehler.push_back(datei + ": types the table " + name + " again");
    }
    // The medals' captions, by the names the module gives them.
    std::smatch treffer;
    if (std::regex_search(js, treffer, std::regex("const Medaillen = \\{([^}]*)\\}"))) {
        std::set<std::string> js_namen;
        const std::string inhalt = treffer[1].str();
        const std::regex schluessel("([a-z]+):");
        for (auto it = std::sregex_iterator(inhalt.begin(), inhalt.end(), schluessel); it != std::sregex_iterator(); ++it)
            js_namen.insert((*it)[1].str());
        std::set<std::string> cpp_namen;
        const std::size_t m = tabellen.find("\"medaillen\":[");
        const std::string liste = tabellen.substr(m, tabellen.find(']', m) - m);
        const std::regex wort("\"([a-z]+)\"");
        for (auto it = std::sregex_iterator(liste.begin(), liste.end(), wort); it != std::sregex_iterator(); ++it)
            if ((*it)[1].str() != "medaillen")
                cpp_namen.insert((*it)[1].str());
        if (js_namen != cpp_namen)
            fehler.push_back(datei + ": the medals' captions are not the module's medals");
    }
    return fehler;
}

std::vector<fs::path> skripte()
{
    std::vector<fs::path> dateien;
    for (const char* ordner : {"web/seite", "web/pruefen"})
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(QUORVEL_QUELLEN) / ordner))
            if (e.path().extension() == ".js" || e.path().extension() == ".mjs")
                dateien.push_back(e.path());
    return dateien;
}

TEST(WebTabellen, DieSkripteNennenNurWasDasModulUebergibt)
{
    const std::string tabellen = tabellenJson();
    const std::vector<fs::path> dateien = skripte();
    ASSERT_GE(dateien.size(), 8u);
    for (const fs::path& datei : dateien)
        for (const std::string& f : pruefe(datei.filename().string(), liesDatei(datei), tabellen))
            ADD_FAILURE() << f;
}

// The check itself finds a difference planted in the real scripts: a name the tables lack, a table
// typed again, a medal the module doesn't know.
TEST(WebTabellen, EinGepflanzterUnterschiedFaellt)
{
    const std::string tabellen = tabellenJson();
    const fs::path seite = fs::path(QUORVEL_QUELLEN) / "web/seite";
    const std::string echt = liesDatei(seite / "seite.js");
    ASSERT_NE(echt.find("Feld.SchautZu"), std::string::npos);
    const struct {
        std::string datei, text, meldung;
    } faelle[] = {
        {"seite.js", std::regex_replace(echt, std::regex("Feld\\.SchautZu"), "Feld.SchautZue", std::regex_constants::format_first_only), "Feld.SchautZue"},
        {"seite.js", echt + "\nconst Ereignis = { Klang: 1 };\n", "types the table Ereignis again"},
        {"seite.js", echt + "\nconst x = Tabellen.totzonen;\n", "Tabellen.totzonen"},
        {"texte.js", std::regex_replace(liesDatei(seite / "texte.js"), std::regex("silber:"), "silver:", std::regex_constants::format_first_only), "medals"},
    };
    for (const auto& f : faelle) {
        const std::vector<std::string> fehler = pruefe(f.datei, f.text, tabellen);
        ASSERT_EQ(fehler.size(), 1u) << f.meldung;
        EXPECT_NE(fehler[0].find(f.meldung), std::string::npos) << fehler[0];
    }
    EXPECT_TRUE(pruefe("seite.js", echt, tabellen).empty());
}

// What the page's numbers are worth: the desktop's dead zone, the command table in menu order.
TEST(WebTabellen, TotzoneUndBefehleWieAufDemDesktop)
{
    const std::string tabellen = tabellenJson();
    EXPECT_NE(tabellen.find("\"totzone\":0.33333333333333331"), std::string::npos) << tabellen;
    EXPECT_NE(tabellen.find("\"befehlsnamen\":{\"Levelladen\":0,\"Spielstarten\":1,\"Spielabbrechen\":2,\"Pause\":3,"
                            "\"Fortsetzen\":4,\"Beenden\":5,\"Ueber\":6}"),
              std::string::npos)
        << tabellen;
    EXPECT_NE(tabellen.find("\"dateiarten\":{\"qv\":\"level\",\"qvpaket\":\"paket\",\"bmp\":\"bild\",\"ico\":\"bild\","
                            "\"jpg\":\"bild\",\"jpeg\":\"bild\"}"),
              std::string::npos)
        << tabellen;
}

} // namespace
} // namespace quorvel::web
