/*
 * Writes the music and effects as WAV files, in four jobs handed to RunJobs. Each job builds its
 * clips inside its own lambda, so the jobs share no data.
 */
#include "art/kit/program.h"
#include "art/sounds/effects.h"
#include "art/sounds/music.h"

namespace {

void Write(const std::filesystem::path& assets, const std::vector<art::NamedClip>& clips) {
  // Clips that share a name would write to the same file.
  for (const auto& [name, clip] : clips) clip.WriteWav(assets / "sounds" / (name + ".wav"));
}

}  // namespace

int main(int argc, char** argv) {
  const art::Job jobs[] = {
      [](const auto& assets) {
        Write(assets, {{"background", art::SalonMusic()}});
      },
      [](const auto& assets) {
        Write(assets, {{"background_choose_battle", art::BattleMusic()}});
      },
      [](const auto& assets) { Write(assets, art::ToolSounds()); },
      [](const auto& assets) { Write(assets, art::InterfaceSounds()); },
  };
  return art::RunJobs(argc, argv, jobs);
}
