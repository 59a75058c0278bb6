#include "platform/render/gltf_rules.h"

#include <fmt/core.h>

#include <cstring>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>

namespace {

using Json = nlohmann::json;

/// The longest piece of the file that a message quotes.
constexpr size_t kLongestQuote = 40;
/// 2^53 - 1: any whole number up to it is kept exactly by every JSON reader.
constexpr double kLargestWhole = 9007199254740991.0;
constexpr std::string_view kQuantization = "KHR_mesh_quantization";

// Every check ends here when it finds a fault, so a check that returns has passed. The message is
// formatted from a string that is checked against its arguments at compile time.
template <class... Parts>
[[noreturn]] void Fail(fmt::format_string<Parts...> fault, Parts&&... parts) {
  throw std::runtime_error(fmt::format(fault, std::forward<Parts>(parts)...));
}

// The added quotes count towards the limit: a text of 38 bytes is quoted whole, while one of 39
// makes 41 with its quotes and is cut to the opening quote, 39 bytes and "...".
std::string Quoted(const Json& value) {
  std::string text = value.is_string() ? "\"" + value.get_ref<const std::string&>() + "\"" : value.dump();
  return text.size() > kLongestQuote ? text.substr(0, kLongestQuote) + "..." : text;
}

// The tables keep their lists as words with one space between them. After the last word find gives
// npos, which min turns into the end of the text, and the step past it ends the loop.
void ForEachWord(std::string_view words, const std::function<void(std::string_view)>& visit) {
  for (size_t start = 0; start < words.size();) {
    const size_t end = std::min(words.find(' ', start), words.size());
    visit(words.substr(start, end - start));
    start = end + 1;
  }
}

/// Whether `word` is one of the words of `words`.
bool Among(std::string_view word, std::string_view words) {
  bool found = false;
  // Words are compared whole, so "b" is not found in "bn B". The visit cannot be stopped early,
  // hence the flag that stays set once a word has matched.
  ForEachWord(words, [&](std::string_view each) { found = found || each == word; });
  return found;
}

/// What the loader calls an item of each top-level list.
const std::map<std::string, std::string, std::less<>> kItemKinds{
    {"accessors", "accessor"}, {"animations", "animation"}, {"buffers", "buffer"},     {"bufferViews", "buffer view"},
    {"cameras", "camera"},     {"images", "image"},         {"materials", "material"}, {"meshes", "mesh"},
    {"nodes", "node"},         {"samplers", "sampler"},     {"scenes", "scene"},       {"skins", "skin"},
    {"textures", "texture"}};

/// Where a value lies: the item of a top-level list, named as the loader names it, and the way to it inside that.
struct Where {
  std::string item;
  std::string inside;
  std::string key;  ///< The last name on the way.
  const Json* itemValue = nullptr;

  // Gives "accessor 3" for an item itself, "accessor 3: sparse/count" for a value within it, and
  // "scene" for a value outside the lists of items.
  std::string Text() const { return item.empty() ? inside : inside.empty() ? item : item + ": " + inside; }
};

using Visitor = std::function<void(const Json& value, const Where& where)>;

/// Visits each value that the rest of the way leads to: "*" stands for each element of a list, "~" for each member of
/// an object, and any other step for the member of that name, if there is one.
void Walk(const Json& value, std::span<const std::string> steps, const Where& where, const Visitor& visit) {
  if (steps.empty()) return visit(value, where);
  // Works on a copy of the place, so that siblings do not add to each other's way. The step taken
  // is dropped from the span, and the recursion ends when none is left.
  const auto next = [&](const Json& inner, const std::string& name) {
    Where deeper = where;
    deeper.inside += (deeper.inside.empty() ? "" : "/") + name;
    deeper.key = name;
    Walk(inner, steps.subspan(1), deeper, visit);
  };
  const std::string& step = steps.front();
  if (step == "*") {
    // A value of the wrong shape on the way is a fault, whereas a member that is absent just ends
    // the walk. Optional properties thus need no case of their own, and those that must be there
    // are left to kRequired.
    if (!value.is_array()) Fail("{} is not a list", where.Text());
    for (size_t i = 0; i < value.size(); ++i) next(value[i], std::to_string(i));
    return;
  }
  if (!value.is_object()) Fail("{} is not an object", where.Text());
  if (step == "~") {
    for (const auto& [key, inner] : value.items()) next(inner, key);
  } else if (const auto found = value.find(step); found != value.end()) {
    next(*found, step);
  }
}

/// Visits what `path` leads to, a '/' between steps, from the top of the document.
void ForEach(const Json& document, std::string_view path, const Visitor& visit) {
  std::vector<std::string> steps;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    steps.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  // Even an empty path gives one step, so there is a first one to look up.
  const auto list = document.find(steps.front());
  if (list == document.end()) return;
  const auto kind = kItemKinds.find(steps.front());
  // Paths such as "asset" and "scene" lead to no numbered item, so their place is worded from the
  // first step alone.
  if (kind == kItemKinds.end() || steps.size() == 1) {
    return Walk(*list, std::span(steps).subspan(1), {.inside = steps.front(), .key = steps.front()}, visit);
  }
  if (!list->is_array()) Fail("{} is not a list", steps.front());
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& item = (*list)[i];
    // An item need not be an object at this point. Its name is only for the message, so a missing,
    // empty or non-text name is passed over without a fault.
    const auto name = item.is_object() ? item.find("name") : item.end();
    Where where{.item = fmt::format("{} {}", kind->second, i), .itemValue = &item};
    if (name != item.end() && name->is_string() && !name->get_ref<const std::string&>().empty()) {
      where.item += " " + Quoted(*name);
    }
    // Skips two steps, the list and the "*" that this loop has already carried out. A path into
    // one of the lists of items must therefore have "*" as its second step.
    Walk(item, std::span(steps).subspan(2), where, visit);
  }
}

// Numbers are judged by value and not by spelling, so 2.0 passes as 2 while 0.5 fails. The upper
// bound keeps the result exact as a double, so callers can compare it with sizes.
double Whole(const Json& value, const Where& where, double least) {
  if (!value.is_number()) Fail("{} is {}, not a number", where.Text(), Quoted(value));
  const double number = value.get<double>();
  if (number != std::floor(number)) Fail("{} is {}, not a whole number", where.Text(), Quoted(value));
  if (number < least) Fail("{} is {}, less than {}", where.Text(), Quoted(value), least);
  if (number > kLargestWhole) Fail("{} is {}, too large", where.Text(), Quoted(value));
  return number;
}

// A list that is absent, or is no list, counts as empty, so that any index into it is refused.
size_t ListSize(const Json& document, const std::string& list) {
  const auto found = document.find(list);
  return found != document.end() && found->is_array() ? found->size() : 0;
}

/// That each member of the objects at a path is there.
constexpr std::pair<std::string_view, std::string_view> kRequired[]{
    {"accessors/*", "componentType count type"},
    {"accessors/*/sparse", "count indices values"},
    {"accessors/*/sparse/indices", "bufferView componentType"},
    {"accessors/*/sparse/values", "bufferView"},
    {"animations/*", "channels samplers"},
    {"animations/*/channels/*", "sampler target"},
    {"animations/*/channels/*/target", "path"},
    {"animations/*/samplers/*", "input output"},
    {"buffers/*", "byteLength"},
    {"bufferViews/*", "buffer byteLength"},
    {"cameras/*", "type"},
    {"materials/*/pbrMetallicRoughness/baseColorTexture", "index"},
    {"materials/*/pbrMetallicRoughness/metallicRoughnessTexture", "index"},
    {"materials/*/normalTexture", "index"},
    {"materials/*/occlusionTexture", "index"},
    {"materials/*/emissiveTexture", "index"},
    {"meshes/*", "primitives"},
    {"meshes/*/primitives/*", "attributes"},
    {"skins/*", "joints"},
};

/// Whole numbers, and the least that each may be.
constexpr std::pair<std::string_view, double> kWholeNumbers[]{
    {"accessors/*/byteOffset", 0},
    {"accessors/*/count", 1},
    {"accessors/*/sparse/count", 1},
    {"accessors/*/sparse/indices/byteOffset", 0},
    {"accessors/*/sparse/values/byteOffset", 0},
    {"buffers/*/byteLength", 1},
    {"bufferViews/*/byteLength", 1},
    {"bufferViews/*/byteOffset", 0},
    {"bufferViews/*/byteStride", 4},
    {"materials/*/pbrMetallicRoughness/baseColorTexture/texCoord", 0},
    {"materials/*/pbrMetallicRoughness/metallicRoughnessTexture/texCoord", 0},
    {"materials/*/normalTexture/texCoord", 0},
    {"materials/*/occlusionTexture/texCoord", 0},
    {"materials/*/emissiveTexture/texCoord", 0},
};

/// Indices, and the top-level list whose items they name.
constexpr std::pair<std::string_view, std::string_view> kReferences[]{
    {"scene", "scenes"},
    {"scenes/*/nodes/*", "nodes"},
    {"nodes/*/children/*", "nodes"},
    {"nodes/*/mesh", "meshes"},
    {"nodes/*/skin", "skins"},
    {"nodes/*/camera", "cameras"},
    {"skins/*/joints/*", "nodes"},
    {"skins/*/skeleton", "nodes"},
    {"skins/*/inverseBindMatrices", "accessors"},
    {"meshes/*/primitives/*/indices", "accessors"},
    {"meshes/*/primitives/*/material", "materials"},
    {"meshes/*/primitives/*/attributes/~", "accessors"},
    {"meshes/*/primitives/*/targets/*/~", "accessors"},
    {"accessors/*/bufferView", "bufferViews"},
    {"accessors/*/sparse/indices/bufferView", "bufferViews"},
    {"accessors/*/sparse/values/bufferView", "bufferViews"},
    {"bufferViews/*/buffer", "buffers"},
    {"images/*/bufferView", "bufferViews"},
    {"textures/*/source", "images"},
    {"textures/*/sampler", "samplers"},
    {"materials/*/pbrMetallicRoughness/baseColorTexture/index", "textures"},
    {"materials/*/pbrMetallicRoughness/metallicRoughnessTexture/index", "textures"},
    {"materials/*/normalTexture/index", "textures"},
    {"materials/*/occlusionTexture/index", "textures"},
    {"materials/*/emissiveTexture/index", "textures"},
    {"animations/*/samplers/*/input", "accessors"},
    {"animations/*/samplers/*/output", "accessors"},
    {"animations/*/channels/*/target/node", "nodes"},
};

/// The words that a value at each path may be: whole numbers or texts.
constexpr std::pair<std::string_view, std::string_view> kChoices[]{
    {"accessors/*/componentType", "5120 5121 5122 5123 5125 5126"},
    {"accessors/*/sparse/indices/componentType", "5121 5123 5125"},
    {"accessors/*/type", "SCALAR VEC2 VEC3 VEC4 MAT2 MAT3 MAT4"},
    {"meshes/*/primitives/*/mode", "0 1 2 3 4 5 6"},
    {"materials/*/alphaMode", "OPAQUE MASK BLEND"},
    {"animations/*/samplers/*/interpolation", "LINEAR STEP CUBICSPLINE"},
    {"samplers/*/magFilter", "9728 9729"},
    {"samplers/*/minFilter", "9728 9729 9984 9985 9986 9987"},
    {"samplers/*/wrapS", "33071 33648 10497"},
    {"samplers/*/wrapT", "33071 33648 10497"},
    {"cameras/*/type", "perspective orthographic"},
};

/// What the accessors of one use may hold: their types, and their kinds of number as `KindOf` words them, without and
/// with quantization.
struct Use {
  // In the attribute tables and kKeyValues this is also matched against names from the file; in
  // the single uses below it only words the message.
  std::string_view name;
  std::string_view types;
  std::string_view numbers;
  std::string_view quantized = "";
};

constexpr std::string_view kAnyWhole = "b bn B Bn s sn S Sn";

/// The "n" of an attribute's name stands for the number of a set.
constexpr Use kAttributes[]{
    {"POSITION", "VEC3", "f", kAnyWhole}, {"NORMAL", "VEC3", "f", "bn sn"},
    {"TANGENT", "VEC4", "f", "bn sn"},    {"TEXCOORD_n", "VEC2", "f Bn Sn", "b bn B s sn S"},
    {"COLOR_n", "VEC3 VEC4", "f Bn Sn"},  {"JOINTS_n", "VEC4", "B S"},
    {"WEIGHTS_n", "VEC4", "f Bn Sn"},
};
// These hold offsets to add to a vertex and not its values. A tangent therefore has three parts
// here and four above, since its fourth is a sign that does not morph, and quantized positions are
// limited to signed kinds.
constexpr Use kTargetAttributes[]{
    {"POSITION", "VEC3", "f", "b bn s sn"}, {"NORMAL", "VEC3", "f", "bn sn"}, {"TANGENT", "VEC3", "f", "bn sn"}};
constexpr Use kIndices{"indices", "SCALAR", "B S I"};
constexpr Use kKeyTimes{"key times", "SCALAR", "f"};
constexpr Use kBindMatrices{"bind matrices", "MAT4", "f"};
// The names are the target paths of animation channels, by which CheckUses picks the row.
constexpr Use kKeyValues[]{{"translation", "VEC3", "f", kAnyWhole},
                           {"rotation", "VEC4", "f bn Bn sn Sn"},
                           {"scale", "VEC3", "f", kAnyWhole},
                           {"weights", "SCALAR", "f bn Bn sn Sn"}};

/// A word for a kind of number: f, I, b, B, s or S for float, unsigned int, (unsigned) byte and (unsigned) short,
/// with an "n" after one that is normalized.
std::string KindOf(const Json& accessor) {
  // Holds an entry for each componentType that kChoices admits. A code added there needs one here,
  // and its letter needs one in Described and in the sizes of CheckAccessors, because all three
  // are read with at, which throws for an unknown key.
  static const std::map<int, std::string> kWords{{5120, "b"}, {5121, "B"}, {5122, "s"},
                                                 {5123, "S"}, {5125, "I"}, {5126, "f"}};
  const auto normalized = accessor.find("normalized");
  // Only a literal true counts as normalized: 5121 with it gives "Bn", and 5121 without it, or
  // with false, gives "B".
  return kWords.at(accessor.at("componentType").get<int>()) +
         (normalized != accessor.end() && *normalized == true ? "n" : "");
}

// Turns the short word back into the standard's terms for a message: "Bn" becomes "normalized
// UNSIGNED_BYTE".
std::string Described(const std::string& kind) {
  static const std::map<char, std::string> kNames{{'b', "BYTE"},           {'B', "UNSIGNED_BYTE"}, {'s', "SHORT"},
                                                  {'S', "UNSIGNED_SHORT"}, {'I', "UNSIGNED_INT"},  {'f', "FLOAT"}};
  return (kind.size() > 1 ? "normalized " : "") + kNames.at(kind.front());
}

// Holds the parsed document by reference, so the document must outlive it. Check is the one way
// in, and the private checks rely on the tables that it runs before them.
class Rules {
 public:
  Rules(const Json& document, std::optional<size_t> binarySize) : document_(document), binarySize_(binarySize) {
    const auto used = document.find("extensionsUsed");
    // It is enough that the file lists the extension as used. Expect then accepts the kinds in
    // Use::quantized beside the plain ones.
    quantized_ = used != document.end() && used->is_array() && std::ranges::count(*used, kQuantization) > 0;
  }

  void Check() const {
    if (!document_.contains("asset")) Fail("'asset' is missing");
    // ForEach passes over what is absent, which is why the line above tests for the member itself
    // before this looks inside it.
    ForEach(document_, "asset", [](const Json& asset, const Where& where) {
      if (!asset.is_object() || !asset.contains("version")) Fail("{}: 'version' is missing", where.Text());
    });
    // Comes first because the checks below fetch these members with at. Walking the paths also
    // proves that what stands before each "*" is a list, and each value reached is shown to be an
    // object.
    for (const auto& [path, names] : kRequired) {
      ForEach(document_, path, [&](const Json& value, const Where& where) {
        if (!value.is_object()) Fail("{} is not an object", where.Text());
        ForEachWord(names, [&](std::string_view name) {
          if (!value.contains(name)) Fail("{}: '{}' is missing", where.Text(), name);
        });
      });
    }
    // The later checks read byteOffset and byteLength as doubles straight away, which relies on
    // this having found them to be whole numbers.
    for (const auto& [path, least] : kWholeNumbers) {
      ForEach(document_, path, [&](const Json& value, const Where& where) { Whole(value, where, least); });
    }
    // From here on an index can be used to fetch its item without a test of its own, as Expect and
    // CheckIndices do.
    for (const auto& [path, list] : kReferences) {
      ForEach(document_, path, [&](const Json& value, const Where& where) { Refer(value, where, std::string(list)); });
    }
    // This index counts within the samplers of its own animation and not within the top-level list
    // of that name, so it cannot be a row of kReferences. The member itself has been required
    // above, and its path there has shown it to be a list.
    ForEach(document_, "animations/*/channels/*/sampler", [&](const Json& value, const Where& where) {
      const Json& samplers = where.itemValue->at("samplers");
      if (Whole(value, where, 0) >= samplers.size())
        Fail("{} is {}, and there is no such sampler", where.Text(), Quoted(value));
    });
    for (const auto& [path, words] : kChoices) {
      ForEach(document_, path, [&](const Json& value, const Where& where) {
        // A number is compared by its JSON text, so it has to be written as an integer: 5126
        // matches, while 5126.0 is refused by the test below.
        const std::string word = value.is_string() ? value.get<std::string>() : value.dump();
        if ((!value.is_string() && !value.is_number_integer()) || !Among(word, words)) {
          Fail("{} is {}, which is none of {}", where.Text(), Quoted(value), words);
        }
      });
    }
    CheckAccessors();
    CheckUses();
    CheckSources();
    CheckIndices();
  }

 private:
  void Refer(const Json& value, const Where& where, const std::string& list) const {
    // Indices start at 0, so with 3 items 2 is the last that passes and 3 is refused.
    if (Whole(value, where, 0) >= ListSize(document_, list)) {
      Fail("{} is {}, and there is no {} {}", where.Text(), Quoted(value), kItemKinds.at(list), Quoted(value));
    }
  }

  void CheckAccessors() const {
    ForEach(document_, "accessors/*", [&](const Json& accessor, const Where& where) {
      const std::string kind = KindOf(accessor);
      // Floats and unsigned ints have no normalized form in glTF; the flag is for bytes and
      // shorts.
      if (kind == "fn" || kind == "In") Fail("{}: its {} numbers cannot be normalized", where.Text(), Described(kind));
      static const std::map<char, double> kSizes{{'b', 1}, {'B', 1}, {'s', 2}, {'S', 2}, {'I', 4}, {'f', 4}};
      const auto offset = accessor.find("byteOffset");
      const double size = kSizes.at(kind.front());
      // With an offset of 6, shorts pass, as 6 is a multiple of 2, but floats fail, as 6 leaves 2
      // over when divided by 4. An absent offset counts as 0 and needs no test.
      if (offset != accessor.end() && std::fmod(offset->get<double>(), size) != 0) {
        Fail("{}: its byteOffset {} is not a multiple of the {} bytes of a number", where.Text(), offset->dump(), size);
      }
    });
  }

  /// That the accessor `value` names is of a type and kind of number that `use` allows.
  void Expect(const Json& value, const Where& where, const Use& use) const {
    const Json& accessor = document_.at("accessors").at(value.get<size_t>());
    const std::string type = accessor.at("type").get<std::string>();
    const std::string kind = KindOf(accessor);
    // The type must fit in either case; quantization widens only the kinds of number. Normalized
    // shorts, "sn", pass for a NORMAL when the extension is used and fail when it is not.
    if (!Among(type, use.types) || !(Among(kind, use.numbers) || (quantized_ && Among(kind, use.quantized)))) {
      Fail("{} names accessor {}, of {} {}, which {} cannot be", where.Text(), value.dump(), type, Described(kind),
           use.name);
    }
  }

  void CheckUses() const {
    // Makes a visitor for one table of attributes. The visitor outlives this call, so it copies
    // the span and the flag; the tables that the span points to are static.
    const auto attribute = [&](std::span<const Use> uses, bool isTarget) {
      return [=, this](const Json& value, const Where& where) {
        const std::string& name = where.key;
        // A leading underscore marks an attribute of an application's own, for which the standard
        // sets no type.
        if (name.starts_with("_")) return;
        for (const Use& use : uses) {
          // For a set the "n" is cut off and digits must follow: TEXCOORD_0 and TEXCOORD_12 match
          // the prefix TEXCOORD_, while TEXCOORD_ alone and TEXCOORD_1a do not. Any other name
          // must match whole.
          const std::string_view prefix = use.name.substr(0, use.name.size() - 1);
          const bool isSet = use.name.ends_with("_n");
          if (isSet ? name.starts_with(prefix) && name.size() > prefix.size() &&
                          name.find_first_not_of("0123456789", prefix.size()) == std::string::npos
                    : name == use.name) {
            return Expect(value, where, use);
          }
        }
        // Targets of other attributes are the standard's later additions; they are left unread.
        if (!isTarget) Fail("{} is no attribute that glTF defines", where.Text());
      };
    };
    ForEach(document_, "meshes/*/primitives/*/attributes/~", attribute(kAttributes, false));
    ForEach(document_, "meshes/*/primitives/*/targets/*/~", attribute(kTargetAttributes, true));
    ForEach(document_, "meshes/*/primitives/*/indices",
            [&](const Json& value, const Where& where) { Expect(value, where, kIndices); });
    ForEach(document_, "skins/*/inverseBindMatrices",
            [&](const Json& value, const Where& where) { Expect(value, where, kBindMatrices); });
    ForEach(document_, "animations/*/samplers/*/input",
            [&](const Json& value, const Where& where) { Expect(value, where, kKeyTimes); });
    // What a sampler's output may hold depends on the channel that uses it, so the check starts
    // from the channels. A sampler shared by a translation and a rotation is held to both rows,
    // and fails one of them, as its output cannot be VEC3 and VEC4 at once.
    ForEach(document_, "animations/*/channels/*", [&](const Json& channel, const Where& where) {
      const Json& path = channel.at("target").at("path");
      const auto use = std::ranges::find(kKeyValues, path.is_string() ? path.get<std::string>() : "", &Use::name);
      // Other paths are for extensions to aim; the loader refuses those that it is asked to follow.
      if (use == std::end(kKeyValues)) return;
      const Json& sampler = where.itemValue->at("samplers").at(channel.at("sampler").get<size_t>());
      // The place is worded by hand, because the output is reached through the channel's sampler
      // index and not by walking a path.
      Expect(sampler.at("output"), {.item = where.item, .inside = where.inside + "/sampler/output"}, *use);
    });
  }

  /// Where each buffer and picture lies. A data URI is checked here so that no message ever quotes its content.
  void CheckSources() const {
    ForEach(document_, "buffers/*", [&](const Json& buffer, const Where& where) {
      const double length = buffer.at("byteLength").get<double>();
      const auto uri = buffer.find("uri");
      if (uri == buffer.end()) {
        // Only the first buffer of a .glb may have no URI, and its bytes are the BIN chunk's.
        if (!binarySize_ || where.item != "buffer 0")
          Fail("{}: it has no uri, and no BIN chunk to lie in", where.Text());
        // Only a buffer larger than the chunk is refused, since the chunk is padded to whole
        // words: a buffer of 10 bytes lies in a chunk of 12.
        if (length > *binarySize_) {
          Fail("{}: its byteLength is {}, more than the {} bytes of the BIN chunk", where.Text(), length, *binarySize_);
        }
        return;
      }
      // Gives nothing for a URI that names a file, whose size is not looked at here. For a data
      // URI the size must match exactly.
      const std::optional<double> held = DataSize(*uri, where, "application/octet-stream application/gltf-buffer");
      if (held && *held != length) {
        Fail("{}: its data URI holds {} bytes, and its byteLength is {}", where.Text(), *held, length);
      }
    });
    ForEach(document_, "images/*", [&](const Json& image, const Where& where) {
      // Equal answers mean that the picture has both sources or neither, and it must have just
      // one.
      if (image.contains("bufferView") == image.contains("uri")) {
        Fail("{}: it has {} of uri and bufferView", where.Text(), image.contains("uri") ? "both" : "neither");
      }
      if (image.contains("bufferView") && !image.contains("mimeType")) {
        Fail("{}: it lies in a bufferView, and has no mimeType", where.Text());
      }
      // The size is dropped, as a picture states no length to compare it with; the call is made
      // for the faults that it throws.
      if (const auto uri = image.find("uri"); uri != image.end()) DataSize(*uri, where, "image/png image/jpeg");
    });
  }

  /// How many bytes a data URI holds, if it is one, of a type among `types`.
  static std::optional<double> DataSize(const Json& value, const Where& where, std::string_view types) {
    if (!value.is_string()) Fail("{}: its uri is {}, not a text", where.Text(), Quoted(value));
    const std::string& uri = value.get_ref<const std::string&>();
    constexpr std::string_view kData = "data:";
    constexpr std::string_view kBase64 = ";base64,";
    if (!uri.starts_with(kData)) return std::nullopt;
    const size_t data = uri.find(kBase64);
    // For data:image/png;base64, the marker is found at 14, so the type is the 9 characters from 5
    // on. If there is no marker, the bound keeps the quoted piece to 35 characters, so the data
    // does not spill into the message.
    const std::string type = uri.substr(kData.size(), std::min(data, kLongestQuote) - kData.size());
    if (data == std::string::npos || !Among(type, types)) {
      Fail("{}: its uri is a data URI of \"{}\", and not base64 data of {}", where.Text(), type, types);
    }
    const size_t digits = data + kBase64.size();
    // One past the last character that is not padding. With no digits at all that character is the
    // comma of the marker, so the end falls on the start and the size comes to 0.
    const size_t end = std::max(uri.find_last_not_of('='), digits - 1) + 1;
    // The first character outside the alphabet may only be the padding at the end. One found
    // before it, or more than two "=", is a fault.
    if (uri.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", digits) < end ||
        uri.size() - end > 2) {
      Fail("{}: its uri is a data URI of {} whose data is not base64", where.Text(), type);
    }
    // Each digit carries 6 bits, and bits that do not fill a byte are dropped: 4 digits give 3
    // bytes, 3 give 2 (18 bits) and 2 give 1 (12 bits).
    return std::floor((end - digits) * 6 / 8.0);
  }

  /// That the indices of each primitive lie in a buffer view, as graphics cards need them to.
  void CheckIndices() const {
    ForEach(document_, "meshes/*/primitives/*/indices", [&](const Json& value, const Where& where) {
      // The standard lets an accessor go without a bufferView, and its numbers are then zeros or
      // come from its sparse part. That is refused for indices alone.
      if (!document_.at("accessors").at(value.get<size_t>()).contains("bufferView")) {
        Fail("{} names accessor {}, which has no bufferView", where.Text(), value.dump());
      }
    });
  }

  const Json& document_;
  std::optional<size_t> binarySize_;  ///< Of a .glb's BIN chunk, if it has one.
  bool quantized_ = false;
};

// Copies the bytes out, as the text need not be aligned for a 32-bit read. The caller must have
// made sure that four bytes lie at that place.
uint32_t Word(const std::string& content, size_t at) {
  uint32_t word;
  std::memcpy(&word, content.data() + at, sizeof word);
  return word;
}

/// The JSON of a .glb or a .gltf file, and the size of a .glb's BIN chunk if it has one.
struct Parts {
  // A view into the content that was passed to PartsOf, so it is valid only as long as that text
  // is.
  std::string_view json;
  std::optional<size_t> binarySize;
};

/// Checks that a .glb file's chunks lie within it, each a whole number of words.
Parts PartsOf(const std::string& content) {
  // Without these first four bytes the whole content is taken as JSON, and there is no BIN chunk.
  if (!content.starts_with("glTF")) return {content};
  constexpr size_t kHeader = 12;
  constexpr size_t kChunkHeader = 8;
  constexpr size_t kWord = 4;
  constexpr uint32_t kJsonChunk = 0x4E4F534A;
  constexpr uint32_t kBinaryChunk = 0x004E4942;
  // These 20 bytes cover each word read up to the JSON chunk, and keep the subtraction in the
  // check of its size from wrapping below zero.
  if (content.size() < kHeader + kChunkHeader) Fail("it ends within its binary header");
  if (Word(content, 4) != 2) Fail("it is a binary glTF of version {}, and only 2 is read", Word(content, 4));
  if (Word(content, 8) != content.size()) {
    Fail("its binary header gives it {} bytes, and it has {}", Word(content, 8), content.size());
  }
  const size_t jsonSize = Word(content, kHeader);
  if (Word(content, kHeader + 4) != kJsonChunk) Fail("its first chunk is not JSON");
  if (jsonSize > content.size() - kHeader - kChunkHeader)
    Fail("its JSON chunk of {} bytes runs past its end", jsonSize);
  if (jsonSize % kWord != 0) Fail("its JSON chunk of {} bytes is not padded to a multiple of 4", jsonSize);
  const Parts parts{std::string_view(content).substr(kHeader + kChunkHeader, jsonSize)};
  // Where a second chunk would start: with 100 bytes of JSON, at 12 + 8 + 100 = 120. A file that
  // ends just there has no BIN chunk, which is allowed.
  const size_t binary = kHeader + kChunkHeader + jsonSize;
  if (binary == content.size()) return parts;
  if (content.size() - binary < kChunkHeader) Fail("it ends within the header of its second chunk");
  if (Word(content, binary + 4) != kBinaryChunk) Fail("its second chunk is not BIN");
  const size_t binarySize = Word(content, binary);
  // The header of this chunk is known to fit by now, so the subtraction cannot wrap.
  if (binarySize > content.size() - binary - kChunkHeader)
    Fail("its BIN chunk of {} bytes runs past its end", binarySize);
  if (binarySize % kWord != 0) Fail("its BIN chunk of {} bytes is not padded to a multiple of 4", binarySize);
  // Bytes after the BIN chunk are not looked at.
  return {parts.json, binarySize};
}

}  // namespace

void CheckGltfRules(const std::string& content) {
  const Parts parts = PartsOf(content);
  Json document;
  try {
    document = Json::parse(parts.json);
  } catch (const Json::parse_error& fault) {
    // Replaces the parser's own message, which can quote the text it stopped at. The position
    // counts from the start of the JSON, which in a .glb lies 20 bytes into the file.
    Fail("its JSON is broken at byte {}", fault.byte);
  }
  if (!document.is_object()) Fail("its JSON is not an object");
  Rules(document, parts.binarySize).Check();
}
