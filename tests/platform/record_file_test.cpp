/*
 * Writes a record file as plain JSON with a checksum worked out here, then checks how each kind of
 * value reads back.
 */
#include "platform/storage/record_file.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

TEST(RecordFile, AFileWrittenByHandMayHoldBareNumbersTruthsAndNulls) {
  const std::string name = "Test.ByHand";
  const nlohmann::json fields = {
      {"number", -12}, {"ratio", 0.5}, {"list", {3, 4}}, {"flags", {{"2", true}}}, {"nothing", nullptr}};
  // The checksum covers the record's name followed directly by the dumped fields. The file holds
  // the same object, and the library sorts keys and dumps compactly both times, so the sealed text
  // matches.
  const std::string sealed = name + fields.dump();
  const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(sealed.data()), sealed.size());
  const std::filesystem::path file = UserFolder() / "by-hand.save";
  std::ofstream(file) << nlohmann::json{{"record", name}, {"crc32", checksum}, {"fields", fields}}.dump();

  const DataNode read = ReadRecordFile(file, name);
  EXPECT_EQ(read.Require("number").Text(), "-12");
  EXPECT_EQ(read.Require("ratio").Text(), "0.5");
  ASSERT_EQ(read.Require("list").Items().size(), 2u);
  EXPECT_EQ(read.Require("list").Items()[1].Text(), "4");
  EXPECT_EQ(read.Require("flags").Require("2").Text(), "true");
  EXPECT_FALSE(read.Require("nothing").IsScalar());
}

}  // namespace
