// Level packs in the game: installed into the player's levels from the command line or from "Level laden".
#include "levelpaket.h"

#include "aufruf/befehlszeile.h"
#include "paket/fehlertexte.h"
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

// Reads the pack first and installs it only if that worked; an error from either step comes back
// in the same variant. manifest is filled between the two steps, so it stays as the caller made it
// when reading fails and is set even when the installation is refused.
std::variant<paket::Installation, Paketfehler> installiere(const QString& datei, paket::Manifest& manifest)
{
    std::variant<paket::Paket, Paketfehler> gelesen = paket::lesePaketDatei(QFile::encodeName(datei).toStdString());
    if (auto* fehler = std::get_if<Paketfehler>(&gelesen))
        return *fehler;
    manifest = std::get<paket::Paket>(gelesen).manifest;
    return paket::installiere(std::get<paket::Paket>(gelesen), QFile::encodeName(spielerLevelOrdner()).toStdString());
}

// Turns bytes in the file system's encoding into text, the reverse of the QFile::encodeName() used
// on the way in.
QString alsText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QString fehlertext(const Paketfehler& f)
{
    const QString text = QCoreApplication::translate(paket::Textkontext, paket::fehlermuster(f.art));
    // QString::arg() warns when a text has no place marker, so the detail goes in only where the
    // pattern has a %1.
    return text.contains(QLatin1String("%1")) ? text.arg(alsText(f.detail)) : text;
}

} // namespace

QString spielerLevelOrdner()
{
    // The same path as eigenerLevelOrdner() gives for a known data location, so the chooser finds
    // the installed packs there.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel/levels");
}

bool istLevelpaket(const QString& pfad) { return pfad.endsWith(QStringLiteral(".qvpaket"), Qt::CaseInsensitive); }

int installiereAusBefehlszeile(const QString& datei)
{
    // Names and paths come from the pack: shown with their control characters escaped.
    using aufruf::fuerTerminal;
    paket::Manifest manifest;
    const auto ergebnis = installiere(datei, manifest);
    if (const auto* fehler = std::get_if<Paketfehler>(&ergebnis)) {
        std::fprintf(stderr, "quorvel: %s not installed: %s\n", fuerTerminal(QFile::encodeName(datei).toStdString()).c_str(),
                     fuerTerminal(paket::beschreibe(*fehler)).c_str());
        return 1;
    }
    const paket::Installation& installation = std::get<paket::Installation>(ergebnis);
    // One level prints "1 level of …", two print "2 levels of …", and so does zero.
    std::printf("%zu level%s of %s installed into %s:\n", installation.level.size(),
                installation.level.size() == 1 ? "" : "s",
                fuerTerminal(manifest.anzeigename()).c_str(), fuerTerminal(installation.ordner.string()).c_str());
    for (const std::filesystem::path& level : installation.level)
        std::printf("  %s\n", fuerTerminal(level.string()).c_str());
    // Output is buffered, so a failed write may only show at the flush; it turns the exit status
    // into 1 although the pack is already installed.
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
            QCoreApplication::translate(paket::Textkontext, paket::NichtInstalliert).arg(QFileInfo(datei).fileName());
        QMessageBox box(QMessageBox::Warning, titel, text + QStringLiteral("\n\n") + fehlertext(*fehler),
                        QMessageBox::Ok, eltern);
        box.setObjectName(QStringLiteral("PaketAbgelehnt"));
        box.setTextFormat(Qt::PlainText); // names from the pack are never markup
        box.exec();
        return std::nullopt;
    }
    const paket::Installation& installation = std::get<paket::Installation>(ergebnis);
    const QString name = alsText(manifest.anzeigename());
    const int anzahl = static_cast<int>(installation.level.size());
    // The count selects the plural form of the translation. arg() with both texts replaces them in
    // one pass, so a "%2" inside the pack's name is not taken for a place marker.
    const QString text =
        QCoreApplication::translate(paket::Textkontext, paket::Installiert, "", anzahl)
            .arg(name, alsText(installation.ordner.string()));
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("PaketInstalliert"));
    box.setTextFormat(Qt::PlainText); // names from the pack are never markup
    box.exec();
    // front() needs at least one entry, so this relies on a successful installation listing a
    // level. exec() above blocks, so the caller gets the path only after the player has closed the
    // box.
    return alsText(installation.level.front().string());
}

} // namespace quorvel::ui
