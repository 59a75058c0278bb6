/*
 * Reads sounds and salon meshes as plain data, without playing or drawing them. The sound check
 * decodes the entries of the folder that holds background.wav through one helper. The mesh check
 * counts the vertices that lie within two regions of space.
 */
#include <fmt/core.h>

#include <cstring>

#include "platform/render/mesh.h"
#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

std::vector<int16_t> SamplesOf(const std::filesystem::path& wav) {
  // The samples are taken to begin right after 44 bytes; substr throws std::out_of_range for a
  // shorter file.
  constexpr size_t kHeaderSize = 44;
  const std::string bytes = ReadFile(wav).substr(kHeaderSize);
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

TEST(Props, NoSoundClipsOrJumpsFromItsEndToItsStart) {
  constexpr size_t kNearTheSeam = 100;
  for (const auto& file : std::filesystem::directory_iterator(Assets::File("sounds/background.wav").parent_path())) {
    SCOPED_TRACE(file.path());
    const std::vector<int16_t> samples = SamplesOf(file);
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
    EXPECT_GT(std::ranges::min(samples), -30000);

    int usualStep = 0;
    for (size_t i = samples.size() - kNearTheSeam; i < samples.size(); ++i) {
      usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - 1]));
    }
    // With steps of up to 40 among the last 100 samples, a jump of 80 across the seam passes and
    // 81 fails.
    EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * usualStep);
  }
}

TEST(Props, NoLookOfTheSalonStandsInTheClientsWay) {
  constexpr float kAboveRugs = -1.02f, kSeatTop = -0.62f, kHeadRoom = 0.55f, kSlack = 0.012f;
  const Stage stage;
  for (const std::string category : {"couch", "decor"}) {
    for (int look = 0; look < 4; ++look) {
      const std::string path = fmt::format("models/rooms/salon_{}_{}#Body", category, look);
      const auto mesh = Assets::Load<Mesh>(path);
      const auto inTheWay = [&](Vec3 p) {
        const bool onHerWalk = p.y > kAboveRugs && p.z > -0.8f && p.z < -0.24f;
        // With the slack, y must exceed -0.608 and z stay below 0.158, so a vertex on the seat's
        // surface does not count.
        const bool whereSheSits = p.y > kSeatTop + kSlack && std::abs(p.x) < 0.22f && p.z < 0.17f - kSlack;
        return p.y < kHeadRoom && (onHerWalk || whereSheSits);
      };
      EXPECT_EQ(std::ranges::count_if(mesh->Data().positions, inTheWay), 0) << path;
    }
  }
}

}  // namespace
