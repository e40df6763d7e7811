// Level packs in the game: installed into the player's levels from the command line or from "Level laden".
#include "levelpaket.h"

#include "paket/installation.h"
#include "paket/paket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>
#include <variant>

namespace quorvel::ui {
namespace {

using paket::Paketfehler;

std::variant<paket::Installation, Paketfehler> installiere(const QString& datei, paket::Manifest& manifest)
{
    std::variant<paket::Paket, Paketfehler> gelesen = paket::lesePaketDatei(QFile::encodeName(datei).toStdString());
    if (auto* fehler = std::get_if<Paketfehler>(&gelesen))
        return *fehler;
    manifest = std::get<paket::Paket>(gelesen).manifest;
    return paket::installiere(std::get<paket::Paket>(gelesen), QFile::encodeName(spielerLevelOrdner()).toStdString());
}

QString alsText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// The window's words for a refused pack, %1 the entry, level, folder or reason it is about;
// German, English through the translator.
struct Fehlerzeile {
    Paketfehler::Art art;
    const char* text;
};
using A = Paketfehler::Art;
constexpr Fehlerzeile Fehlertexte[] = {
    {A::KeinArchiv, QT_TRANSLATE_NOOP("Levelpaket", "Die Datei ist kein Levelpaket (kein lesbares Zip-Archiv): %1")},
    {A::Verschluesselt, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ ist verschlüsselt.")},
    {A::Absolut, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ hat einen absoluten Pfad.")},
    {A::Aufwaerts, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ will mit „..“ aus seinem Ordner hinaus.")},
    {A::Unterordner,
     QT_TRANSLATE_NOOP("Levelpaket",
                       "Der Eintrag „%1“ ist ein Ordner oder liegt in einem; ein Paket enthält nur Dateien.")},
    {A::Verknuepfung,
     QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ ist eine Verknüpfung; ein Paket enthält nur Dateien.")},
    {A::Geraet,
     QT_TRANSLATE_NOOP("Levelpaket",
                       "Der Eintrag „%1“ ist ein Gerät, eine FIFO oder ein Socket; ein Paket enthält nur Dateien.")},
    {A::Dateiname,
     QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ hat einen Namen, den keine Leveldatei haben darf.")},
    {A::Doppelt, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ steht zweimal im Paket.")},
    {A::ZuVieleEintraege, QT_TRANSLATE_NOOP("Levelpaket", "Das Paket hat mehr als %1 Einträge.")},
    {A::EintragZuGross, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ ist entpackt zu groß.")},
    {A::ZuGross, QT_TRANSLATE_NOOP("Levelpaket", "Das Paket ist entpackt größer als %1 Bytes.")},
    {A::KeinManifest, QT_TRANSLATE_NOOP("Levelpaket", "Dem Paket fehlt seine Beschreibung paket.ini.")},
    {A::Manifest, QT_TRANSLATE_NOOP("Levelpaket", "Die Beschreibung paket.ini des Pakets ist fehlerhaft: %1")},
    {A::NeueresFormat, QT_TRANSLATE_NOOP("Levelpaket", "Das Paket hat das Format %1 einer neueren Quorvel-Version.")},
    {A::LevelFehlt, QT_TRANSLATE_NOOP("Levelpaket", "Der Level „%1“ fehlt im Paket.")},
    {A::BildFehlt, QT_TRANSLATE_NOOP("Levelpaket", "Das Bild des Levels „%1“ fehlt im Paket.")},
    {A::Schreiben, QT_TRANSLATE_NOOP("Levelpaket", "Schreiben nicht möglich: %1")},
    {A::Installiert, QT_TRANSLATE_NOOP("Levelpaket", "Ein Paket ist schon als „%1“ installiert.")},
    {A::NameVergeben, QT_TRANSLATE_NOOP("Levelpaket", "Ein Level namens „%1“ ist schon installiert.")},
};

QString fehlertext(const Paketfehler& f)
{
    for (const Fehlerzeile& z : Fehlertexte)
        if (z.art == f.art) {
            const QString text = QCoreApplication::translate("Levelpaket", z.text);
            return text.contains(QLatin1String("%1")) ? text.arg(alsText(f.detail)) : text;
        }
    return alsText(f.detail);
}

} // namespace

QString spielerLevelOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel/levels");
}

bool istLevelpaket(const QString& pfad) { return pfad.endsWith(QStringLiteral(".qvpaket"), Qt::CaseInsensitive); }

int installiereAusBefehlszeile(const QString& datei)
{
    paket::Manifest manifest;
    const auto ergebnis = installiere(datei, manifest);
    if (const auto* fehler = std::get_if<Paketfehler>(&ergebnis)) {
        std::fprintf(stderr, "quorvel: %s not installed: %s\n", QFile::encodeName(datei).constData(),
                     paket::beschreibe(*fehler).c_str());
        return 1;
    }
    const paket::Installation& installation = std::get<paket::Installation>(ergebnis);
    std::printf("%zu level%s of %s installed into %s:\n", installation.level.size(),
                installation.level.size() == 1 ? "" : "s",
                manifest.name.empty() ? manifest.kennung.c_str() : manifest.name.c_str(), installation.ordner.c_str());
    for (const std::filesystem::path& level : installation.level)
        std::printf("  %s\n", level.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

std::optional<QString> levelAusPaket(QWidget* eltern, const QString& titel, const QString& datei)
{
    if (!istLevelpaket(datei))
        return datei;
    paket::Manifest manifest;
    const auto ergebnis = installiere(datei, manifest);
    if (const auto* fehler = std::get_if<Paketfehler>(&ergebnis)) {
        const QString text =
            QCoreApplication::translate("Levelpaket", "„%1“ wird nicht installiert.").arg(QFileInfo(datei).fileName());
        QMessageBox box(QMessageBox::Warning, titel, text + QStringLiteral("\n\n") + fehlertext(*fehler),
                        QMessageBox::Ok, eltern);
        box.setObjectName(QStringLiteral("PaketAbgelehnt"));
        box.exec();
        return std::nullopt;
    }
    const paket::Installation& installation = std::get<paket::Installation>(ergebnis);
    const QString name = alsText(manifest.name.empty() ? manifest.kennung : manifest.name);
    const int anzahl = static_cast<int>(installation.level.size());
    const QString text =
        QCoreApplication::translate("Levelpaket", "„%1“ ist installiert: %n Level in %2. Der erste wird geladen.", "", anzahl)
            .arg(name, alsText(installation.ordner.string()));
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("PaketInstalliert"));
    box.exec();
    return alsText(installation.level.front().string());
}

} // namespace quorvel::ui
