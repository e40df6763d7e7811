// Raw deflate: greedy repeats with a hash chain, written in fixed codes; the inflater after RFC 1951.
#include "deflate.h"

#include <array>

namespace quorvel::teilen {
namespace {

// Packs bytes into a raw deflate stream and unpacks such streams within a given size limit.
// deflate looks for repeats through hash chains and hands single bytes and repeats to Bitschreiber
// as one block of fixed codes. inflate goes block by block through a Bitleser: stored blocks are
// copied, the other two kinds first build their code tables with baue and then share komprimiert.
// Both directions use the tables below, in which a symbol gives a base value and a number of extra
// bits. Broken input ends in nullopt, never in partial output.
constexpr std::array<std::uint16_t, 29> LaengenBasis{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
// Goes index by index with LaengenBasis: index 8 has base 11 and one extra bit, so it covers
// lengths 11 and 12. Length 258 has an entry of its own without extra bits.
constexpr std::array<std::uint8_t, 29> LaengenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> AbstandBasis{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                     33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> AbstandExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The farthest distance the tables can express: 24577 plus 13 extra bits, at most 8191, is 32768.
constexpr std::size_t Fenster = 32768;
constexpr std::size_t MinLaenge = 3, MaxLaenge = 258;

class Bitschreiber {
public:
    // Extra bits and the block header: lowest bit first.
    void bits(std::uint32_t wert, int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            bit((wert >> i) & 1);
    }
    // Huffman codes: highest bit first.
    void code(std::uint32_t wert, int laenge)
    {
        for (int i = laenge - 1; i >= 0; --i)
            bit((wert >> i) & 1);
    }
    // Fills the last byte up with zero bits, which inflate insists on. The bytes are moved out, so
    // the writer is finished after this call.
    std::vector<std::uint8_t> ende()
    {
        if (n_ != 0)
            bytes_.push_back(static_cast<std::uint8_t>(akku_));
        return std::move(bytes_);
    }

private:
    void bit(std::uint32_t b)
    {
        // The first bit written lands in the lowest place of the byte, whichever order the caller
        // sends the bits in.
        akku_ |= b << n_;
        if (++n_ == 8) {
            bytes_.push_back(static_cast<std::uint8_t>(akku_));
            akku_ = 0;
            n_ = 0;
        }
    }
    std::vector<std::uint8_t> bytes_;
    std::uint32_t akku_ = 0;
    int n_ = 0;
};

// Writes a symbol from 0 to 287 in the fixed code. The four ranges mirror the lengths 8, 9, 7 and
// 8 that inflate sets up for its fixed blocks.
void zeichen(Bitschreiber& s, unsigned z)
{
    if (z < 144)
        s.code(0x30 + z, 8);
    else if (z < 256)
        s.code(0x190 + z - 144, 9);
    else if (z < 280)
        s.code(z - 256, 7);
    else
        s.code(0xC0 + z - 280, 8);
}

// Expects a length from 3 to 258 and a distance from 1 to 32768; the searches down the tables rely
// on these lower bounds to stop. Length 20 at distance 100 becomes symbol 269 (base 19) with extra
// value 1 in 2 bits, then distance symbol 13 (base 97) with extra value 3 in 5 bits.
void wiederholung(Bitschreiber& s, std::size_t laenge, std::size_t abstand)
{
    std::size_t i = LaengenBasis.size() - 1;
    while (LaengenBasis[i] > laenge)
        --i;
    zeichen(s, static_cast<unsigned>(257 + i));
    s.bits(static_cast<std::uint32_t>(laenge - LaengenBasis[i]), LaengenExtra[i]);
    std::size_t d = AbstandBasis.size() - 1;
    while (AbstandBasis[d] > abstand)
        --d;
    // Distance symbols have fixed codes of five bits each, equal to their number.
    s.code(static_cast<std::uint32_t>(d), 5);
    s.bits(static_cast<std::uint32_t>(abstand - AbstandBasis[d]), AbstandExtra[d]);
}

// The inflater's side: a bit reader that says when the stream ran out.
class Bitleser {
public:
    explicit Bitleser(std::span<const std::uint8_t> s) : s_(s) {}
    // Asking for 0 bits succeeds with the value 0, even at the end of the stream; symbols without
    // extra bits depend on it.
    bool bits(int anzahl, std::uint32_t& wert)
    {
        wert = 0;
        for (int i = 0; i < anzahl; ++i) {
            if (pos_ >= s_.size() * 8)
                return false;
            wert |= static_cast<std::uint32_t>((s_[pos_ / 8] >> (pos_ % 8)) & 1) << i;
            ++pos_;
        }
        return true;
    }
    // Rounds up to the next whole byte: bit 11 becomes 16, while 16 stays.
    void aufByte() { pos_ = (pos_ + 7) / 8 * 8; }
    std::size_t bytePos() const { return pos_ / 8; }
    std::size_t bitPos() const { return pos_; }
    // Doesn't check the end; the caller has to know that the bytes are there.
    void ueberspringe(std::size_t bytes) { pos_ += bytes * 8; }
    std::span<const std::uint8_t> strom() const { return s_; }

private:
    std::span<const std::uint8_t> s_;
    std::size_t pos_ = 0;
};

// A canonical Huffman code: how many codes of each length, the symbols in code order.
struct Code {
    std::array<std::uint16_t, 16> anzahl{};
    std::vector<std::uint16_t> symbole;
};

// False when the lengths over-subscribe the code (an incomplete code is allowed, as zlib does
// for a single distance code).
bool baue(Code& c, std::span<const std::uint8_t> laengen)
{
    c.anzahl.fill(0);
    for (const std::uint8_t l : laengen)
        ++c.anzahl[l];
    // Counts the codes still free at each length: every bit more doubles them, every code used
    // takes one. Three codes of length 1 give 2 - 3 = -1 and are refused.
    int frei = 1;
    for (int l = 1; l < 16; ++l) {
        frei = frei * 2 - c.anzahl[static_cast<std::size_t>(l)];
        if (frei < 0)
            return false;
    }
    // Sorts the symbols by length, then by number. Lengths 2, 1, 2 for symbols 0, 1, 2 give the
    // order 1, 0, 2, with the codes 0, 10 and 11.
    std::array<std::uint16_t, 16> start{};
    for (std::size_t l = 1; l < 15; ++l)
        start[l + 1] = static_cast<std::uint16_t>(start[l] + c.anzahl[l]);
    c.symbole.assign(laengen.size(), 0);
    for (std::size_t s = 0; s < laengen.size(); ++s)
        if (laengen[s] != 0)
            c.symbole[start[laengen[s]]++] = static_cast<std::uint16_t>(s);
    return true;
}

// The next symbol, or -1 for a code the table doesn't have or a stream that ended.
int dekodiere(Bitleser& b, const Code& c)
{
    // erster is the first code of the current length and index the place of its symbol. With the
    // codes 0, 10, 11 and the bits 1, 0: at length 1 the code 1 is past the only one, so index
    // becomes 1 and erster 2; at length 2 the code 2 matches and gives symbole[1].
    int code = 0, erster = 0, index = 0;
    for (std::size_t l = 1; l < 16; ++l) {
        std::uint32_t bit = 0;
        if (!b.bits(1, bit))
            return -1;
        code |= static_cast<int>(bit);
        const int n = c.anzahl[l];
        if (code - n < erster)
            return c.symbole[static_cast<std::size_t>(index + (code - erster))];
        index += n;
        erster = (erster + n) << 1;
        code <<= 1;
    }
    return -1;
}

bool komprimiert(Bitleser& b, const Code& zeichen, const Code& abstaende, std::vector<std::uint8_t>& aus, std::size_t hoechstens)
{
    for (;;) {
        const int z = dekodiere(b, zeichen);
        if (z < 0)
            return false;
        if (z < 256) {
            // The output never grows beyond hoechstens, so the subtraction for the repeat below
            // can't wrap around.
            if (aus.size() >= hoechstens)
                return false;
            aus.push_back(static_cast<std::uint8_t>(z));
            continue;
        }
        if (z == 256)
            return true;
        const std::size_t i = static_cast<std::size_t>(z - 257);
        // The fixed code also has the symbols 286 and 287, which stand for no length.
        if (i >= LaengenBasis.size())
            return false;
        std::uint32_t extra = 0;
        if (!b.bits(LaengenExtra[i], extra))
            return false;
        const std::size_t laenge = LaengenBasis[i] + extra;
        const int d = dekodiere(b, abstaende);
        if (d < 0 || d >= static_cast<int>(AbstandBasis.size()))
            return false;
        if (!b.bits(AbstandExtra[static_cast<std::size_t>(d)], extra))
            return false;
        const std::size_t abstand = AbstandBasis[static_cast<std::size_t>(d)] + extra;
        // A repeat may not reach back before the first byte of the output.
        if (abstand > aus.size() || laenge > hoechstens - aus.size())
            return false;
        // Copied byte by byte because the repeat may overlap its own output: distance 1 and length
        // 5 write the last byte five times.
        for (std::size_t k = 0; k < laenge; ++k)
            aus.push_back(aus[aus.size() - abstand]);
    }
}

bool dynamisch(Bitleser& b, Code& zeichen, Code& abstaende)
{
    std::uint32_t hlit = 0, hdist = 0, hclen = 0;
    if (!b.bits(5, hlit) || !b.bits(5, hdist) || !b.bits(4, hclen))
        return false;
    hlit += 257;
    hdist += 1;
    hclen += 4;
    // The fields could express up to 288 and 32 codes, more than there are usable symbols.
    if (hlit > 286 || hdist > 30)
        return false;
    // The lengths of the length code arrive in this order; those not sent stay 0, meaning unused.
    static constexpr std::array<std::uint8_t, 19> Reihe{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> cl{};
    for (std::uint32_t i = 0; i < hclen; ++i) {
        std::uint32_t l = 0;
        if (!b.bits(3, l))
            return false;
        cl[Reihe[i]] = static_cast<std::uint8_t>(l);
    }
    Code laengencode;
    if (!baue(laengencode, cl))
        return false;
    // Both tables are read as one run, because a repeat may begin in the first and end in the
    // second.
    std::vector<std::uint8_t> laengen(hlit + hdist, 0);
    for (std::size_t i = 0; i < laengen.size();) {
        const int s = dekodiere(b, laengencode);
        if (s < 0)
            return false;
        if (s < 16) {
            laengen[i++] = static_cast<std::uint8_t>(s);
            continue;
        }
        std::uint32_t wdh = 0;
        std::uint8_t wert = 0;
        // 16 repeats the length before it, so it can't come first; 17 and 18 write short and long
        // runs of zeros.
        if (s == 16) {
            if (i == 0 || !b.bits(2, wdh))
                return false;
            wert = laengen[i - 1];
            wdh += 3;
        } else if (s == 17) {
            if (!b.bits(3, wdh))
                return false;
            wdh += 3;
        } else {
            if (!b.bits(7, wdh))
                return false;
            wdh += 11;
        }
        if (i + wdh > laengen.size())
            return false;
        while (wdh-- > 0)
            laengen[i++] = wert;
    }
    // Without a code for 256 the block could never end.
    if (laengen[256] == 0)
        return false;
    return baue(zeichen, std::span(laengen).first(hlit)) && baue(abstaende, std::span(laengen).subspan(hlit));
}

} // namespace

std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> daten)
{
    Bitschreiber s;
    s.bits(1, 1); // the last block
    s.bits(1, 2); // fixed codes
    constexpr std::size_t HashGroesse = 1 << 15;
    // kopf holds the latest position for each hash and vorige the one before it with the same
    // hash; -1 ends a chain.
    std::vector<std::int64_t> kopf(HashGroesse, -1), vorige(daten.size(), -1);
    const auto hash = [&](std::size_t i) {
        return ((std::size_t(daten[i]) << 10) ^ (std::size_t(daten[i + 1]) << 5) ^ daten[i + 2]) & (HashGroesse - 1);
    };
    const auto merke = [&](std::size_t i) {
        // The hash reads three bytes, so the last two positions are never entered.
        if (i + MinLaenge <= daten.size()) {
            const std::size_t h = hash(i);
            vorige[i] = kopf[h];
            kopf[h] = static_cast<std::int64_t>(i);
        }
    };
    // The longest earlier repeat of the bytes at i (at most 256 places tried).
    const auto suche = [&](std::size_t i, std::size_t& abstand) {
        std::size_t beste = 0;
        if (i + MinLaenge > daten.size())
            return beste;
        int versuche = 256;
        for (std::int64_t j = kopf[hash(i)]; j >= 0 && versuche-- > 0; j = vorige[static_cast<std::size_t>(j)]) {
            const std::size_t k = static_cast<std::size_t>(j);
            // The chain runs from near to far, so once one place is too distant the rest are as
            // well.
            if (i - k > Fenster)
                break;
            std::size_t l = 0;
            // The comparison may run past i into the bytes being matched, which finds runs: in
            // "aaaa" the last three are a repeat at distance 1.
            while (l < MaxLaenge && i + l < daten.size() && daten[k + l] == daten[i + l])
                ++l;
            if (l > beste) {
                beste = l;
                abstand = i - k;
            }
        }
        // Different bytes can share a hash, so a find may be shorter than three bytes and is then
        // no repeat.
        return beste >= MinLaenge ? beste : 0;
    };
    std::size_t i = 0;
    while (i < daten.size()) {
        std::size_t abstand = 0;
        std::size_t laenge = suche(i, abstand);
        // One step of lazy matching: a longer repeat at the next byte wins over this one.
        if (laenge > 0 && laenge < MaxLaenge) {
            // Entered before the second search, so that the next byte can find this one at
            // distance 1.
            merke(i);
            std::size_t abstand2 = 0;
            const std::size_t laenge2 = suche(i + 1, abstand2);
            // The byte at i goes out alone and the longer repeat is written further down, without
            // looking ahead once more.
            if (laenge2 > laenge) {
                zeichen(s, daten[i]);
                ++i;
                laenge = laenge2;
                abstand = abstand2;
            } else {
                wiederholung(s, laenge, abstand);
                // Starts at 1 because i itself was entered before the look ahead.
                for (std::size_t k = 1; k < laenge; ++k)
                    merke(i + k);
                i += laenge;
                continue;
            }
        }
        if (laenge == 0) {
            zeichen(s, daten[i]);
            merke(i);
            ++i;
            continue;
        }
        wiederholung(s, laenge, abstand);
        for (std::size_t k = 0; k < laenge; ++k)
            merke(i + k);
        i += laenge;
    }
    zeichen(s, 256);
    return s.ende();
}

std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> strom, std::size_t hoechstens)
{
    Bitleser b(strom);
    std::vector<std::uint8_t> aus;
    std::uint32_t letzter = 0;
    do {
        std::uint32_t art = 0;
        if (!b.bits(1, letzter) || !b.bits(2, art))
            return std::nullopt;
        if (art == 0) {
            b.aufByte();
            const std::size_t p = b.bytePos();
            if (p + 4 > strom.size())
                return std::nullopt;
            const std::size_t len = strom[p] | std::size_t(strom[p + 1]) << 8;
            const std::size_t nlen = strom[p + 2] | std::size_t(strom[p + 3]) << 8;
            // The length is stored a second time with its bits inverted, and both have to agree
            // before it is used.
            if (len != (~nlen & 0xFFFF) || p + 4 + len > strom.size() || len > hoechstens - aus.size())
                return std::nullopt;
            aus.insert(aus.end(), strom.begin() + static_cast<std::ptrdiff_t>(p + 4),
                       strom.begin() + static_cast<std::ptrdiff_t>(p + 4 + len));
            b.ueberspringe(4 + len);
        } else if (art == 1) {
            std::array<std::uint8_t, 288> l{};
            for (std::size_t z = 0; z < 288; ++z)
                l[z] = z < 144 ? 8 : z < 256 ? 9 : z < 280 ? 7 : 8;
            std::array<std::uint8_t, 30> d{};
            // Thirty codes of five bits leave two unused; dekodiere answers those with -1.
            d.fill(5);
            Code zeichen, abstaende;
            baue(zeichen, l);
            baue(abstaende, d);
            if (!komprimiert(b, zeichen, abstaende, aus, hoechstens))
                return std::nullopt;
        } else if (art == 2) {
            Code zeichen, abstaende;
            if (!dynamisch(b, zeichen, abstaende) || !komprimiert(b, zeichen, abstaende, aus, hoechstens))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    } while (letzter == 0);
    // Nothing after the last block but zero bits up to its byte's end: one stream for one content.
    std::uint32_t rest = 0;
    // After bit 13 of a byte pair 3 bits remain; on a byte's edge the outer remainder turns 8 into
    // 0.
    const int restBits = static_cast<int>((8 - b.bitPos() % 8) % 8);
    if (!b.bits(restBits, rest) || rest != 0 || b.bitPos() != strom.size() * 8)
        return std::nullopt;
    return aus;
}

} // namespace quorvel::teilen
