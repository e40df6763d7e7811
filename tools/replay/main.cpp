// quorvel-replay: plays a game from a script without a window and prints its state as JSON lines.
#include "bild/bildladen.h"
#include "linkbefehle.h"
#include "replay/kommandozeile.h"

int main(int argc, char** argv)
{
    if (const auto status = fuehreLinkBefehlAus(argc, argv, "quorvel-replay"))
        return *status;
    return quorvel::replay::fuehreAus(argc, argv, "quorvel-replay", quorvel::ladeHintergrundbild);
}
