// The names of a level's files: its winning flight and the pilot's waypoints beside it, its name before it is saved.
#include "dateinamen.h"

namespace quorvel::editor {

std::filesystem::path siegflugPfad(const std::filesystem::path& level)
{
    return level.parent_path() / (level.stem().string() + "-sieg.txt");
}

std::vector<std::filesystem::path> wegeKandidaten(const std::filesystem::path& level)
{
    const std::string stamm = level.stem().string();
    return {level.parent_path() / (stamm + "-wege.txt"), level.parent_path() / "src" / (stamm + ".txt")};
}

std::filesystem::path levelDateiname(const std::filesystem::path& level)
{
    return level.empty() ? std::filesystem::path("neuer-level.qv") : level.filename();
}

} // namespace quorvel::editor
