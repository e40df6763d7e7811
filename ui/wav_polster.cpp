// Appending silence to a PCM WAVE file, so that the sound system plays the real sound to its end.
#include "wav_polster.h"

#include <QtEndian>

#include <cassert>
#include <cstdint>

namespace quorvel::ui {
namespace {

// polstereWav walks the chunks of a WAVE file, keeps the contents of "fmt " and "data", adds
// silence and writes a new file from these two, so other chunks are dropped. Input it can't use
// gives an empty array. The read helpers check no bounds; their caller must first make sure the
// bytes are there.
std::uint32_t liesU32(const QByteArray& daten, qsizetype stelle)
{
    return qFromLittleEndian<std::uint32_t>(daten.constData() + stelle);
}

std::uint16_t liesU16(const QByteArray& daten, qsizetype stelle)
{
    return qFromLittleEndian<std::uint16_t>(daten.constData() + stelle);
}

void haengeU32An(QByteArray& daten, std::uint32_t wert)
{
    char puffer[4];
    qToLittleEndian(wert, puffer);
    daten.append(puffer, 4);
}

} // namespace

QByteArray polstereWav(const QByteArray& wav, int millisekunden)
{
    assert(millisekunden >= 0);
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};

    QByteArray fmt;
    QByteArray samples;
    bool hatDaten = false;
    for (qsizetype stelle = 12; stelle + 8 <= wav.size();) {
        const QByteArray kennung = wav.mid(stelle, 4);
        const std::uint32_t laenge = liesU32(wav, stelle + 4);
        const qsizetype inhalt = stelle + 8;
        if (laenge > static_cast<std::uint32_t>(wav.size() - inhalt))
            return {}; // a chunk reaching past the end of the file
        if (kennung == "fmt ")
            fmt = wav.mid(inhalt, laenge);
        else if (kennung == "data") {
            samples = wav.mid(inhalt, laenge);
            hatDaten = true;
        }
        // A chunk of 5 bytes at 20 puts the next one at 26. If the last fill byte is absent,
        // stelle lands just past the end and the loop stops.
        stelle = inhalt + laenge + (laenge & 1); // chunks are padded to even length
    }
    if (fmt.size() < 16 || !hatDaten)
        return {};
    const std::uint16_t format = liesU16(fmt, 0);
    const std::uint32_t rate = liesU32(fmt, 4);
    const std::uint16_t blockgroesse = liesU16(fmt, 12);
    const std::uint16_t bits = liesU16(fmt, 14);
    if (format != 1 || rate == 0 || blockgroesse == 0 || (bits != 8 && bits != 16) || rate > 384000)
        return {};

    // Multiplying before dividing keeps parts of a second: 22050 Hz for 100 ms gives 2205 frames.
    const qsizetype stilleFrames = static_cast<qsizetype>(rate) * millisekunden / 1000;
    // 8-bit samples are unsigned with their middle at 0x80, 16-bit ones signed around 0. Whole
    // frames keep the channels aligned.
    samples.append(stilleFrames * blockgroesse, bits == 8 ? char(0x80) : char(0));

    const qsizetype fmtFuellung = fmt.size() & 1;
    const qsizetype datenFuellung = samples.size() & 1;
    QByteArray ergebnis;
    ergebnis.reserve(44 + fmtFuellung + samples.size() + datenFuellung);
    ergebnis.append("RIFF");
    // Counts everything after the first 8 bytes: 16 bytes of fmt and 100 of samples give 136, in a
    // file of 144.
    haengeU32An(ergebnis, static_cast<std::uint32_t>(4 + 8 + fmt.size() + fmtFuellung + 8 + samples.size() + datenFuellung));
    ergebnis.append("WAVE");
    ergebnis.append("fmt ");
    haengeU32An(ergebnis, static_cast<std::uint32_t>(fmt.size()));
    ergebnis.append(fmt);
    if (fmtFuellung)
        ergebnis.append('\0');
    ergebnis.append("data");
    // The chunk's length leaves out the fill byte, though the RIFF size above includes it.
    haengeU32An(ergebnis, static_cast<std::uint32_t>(samples.size()));
    ergebnis.append(samples);
    if (datenFuellung)
        ergebnis.append('\0');
    return ergebnis;
}

} // namespace quorvel::ui
