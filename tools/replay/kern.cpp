// quorvel-replay-kern: the replay tool without the picture decoders (no Qt, no libjpeg), for
// processors where those libraries are not at hand. A level's picture that exists counts as
// loaded, as an empty picture: pictures don't touch the rules, so a script whose pictures load
// prints exactly what quorvel-replay prints. A damaged picture is not noticed here.
#include "linkbefehle.h"
#include "replay/kommandozeile.h"

#include <memory>

int main(int argc, char** argv)
{
    if (const auto status = fuehreLinkBefehlAus(argc, argv, "quorvel-replay-kern"))
        return *status;
    const quorvel::BildLader leeresBild = [](const std::string&) {
        return quorvel::BildErgebnis{std::make_shared<const quorvel::Bild>(), {}};
    };
    return quorvel::replay::fuehreAus(argc, argv, "quorvel-replay-kern", leeresBild);
}
