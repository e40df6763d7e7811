// quorvel-replay.js: the replay tool compiled to WebAssembly and run by node, with node's own file
// system: the same arguments and the same output as quorvel-replay-kern. A level's picture that
// exists counts as loaded, as an empty picture (pictures don't touch the rules).
#include "replay/kommandozeile.h"

#include <memory>

int main(int argc, char** argv)
{
    const quorvel::BildLader leeresBild = [](const std::string&) {
        return quorvel::BildErgebnis{std::make_shared<const quorvel::Bild>(), {}};
    };
    return quorvel::replay::fuehreAus(argc, argv, "quorvel-replay.js", leeresBild);
}
