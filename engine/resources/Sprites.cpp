/*
 * Looks sprites up by path in an index read from the atlas files below the resource root. The
 * first Find, and the first after the root is set again, reads them: ReadAtlas goes through a
 * file's entries, ParseSprite checks one, and ReadImageSize fills in a missing size. A bad entry
 * is logged and left out without stopping the rest. Pointers from Find lead into the index, so
 * they hold until the next rebuild or Reset and should not be kept beyond that.
 */
#include "engine/resources/Sprites.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SvgSize.h"

namespace engine {
namespace {

struct SpriteIndex {
  // Needed beside the generation: before the first SetRoot both generations are 0, and an index
  // that was never read would pass for current.
  bool built = false;
  unsigned generation = 0;
  // Resources::Key of the path -> sprite; node-based, so the sprites stay where they are.
  std::unordered_map<std::string, Sprite> sprites;
};

SpriteIndex& Index() {
  static SpriteIndex index;
  return index;
}

// "ui/icons" gives "ui"; an atlas directly in the root gives an empty string.
std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// A sprite without a size takes its SVG image's; one whose image gives none stays at zero, logged.
void ReadImageSize(Sprite& sprite, const std::string& folder) {
  const std::filesystem::path file = Resources::Root() / folder / sprite.image;
  std::ifstream in(file, std::ios::binary);
  std::string text;
  // The root element comes first; its head is enough.
  text.resize(4096);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer, or one that did not open, leaves the rest as zero bytes;
  // cutting to the count actually read removes them.
  text.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  const auto size = SvgSize(text);
  if (!size) {
    Log::Warning("Sprite " + sprite.path + ": no size from its image " + file.string() + "; it has none");
    return;
  }
  sprite.width = size->width;
  sprite.height = size->height;
}

// A sprite entry, or none with the reason.
std::optional<Sprite> ParseSprite(const nlohmann::json& entry, const std::string& folder, std::string& reason) {
  if (!entry.is_object()) {
    reason = "an entry is not a JSON object";
    return std::nullopt;
  }
  const auto name = entry.find("name");
  // The type is tested before get, which throws for a value that is not a string.
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
    reason = "an entry has no name";
    return std::nullopt;
  }
  Sprite sprite;
  sprite.name = name->get<std::string>();
  // Without a folder no "/" is put in front, so the path is the bare name.
  sprite.path = folder.empty() ? sprite.name : folder + "/" + sprite.name;
  if (const auto size = entry.find("size"); size != entry.end()) {
    // The array's length is checked before its elements are read. Whole numbers are required, so
    // [12.5, 8] is refused.
    if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
        !(*size)[1].is_number_integer()) {
      reason = sprite.name + ": size is not [width, height]";
      return std::nullopt;
    }
    sprite.width = (*size)[0].get<int>();
    sprite.height = (*size)[1].get<int>();
  }
  const auto color = entry.find("color");
  const auto image = entry.find("image");
  // A colour and an image may both be given. With an image alone the colour stays at the struct's
  // white, and with a colour alone the image name stays empty.
  if (color != entry.end()) {
    const auto parsed = color->is_string() ? Color::FromHex(color->get<std::string>()) : std::nullopt;
    if (!parsed) {
      reason = sprite.name + ": color is not \"#RRGGBB\" or \"#RRGGBBAA\"";
      return std::nullopt;
    }
    sprite.color = *parsed;
  }
  if (image != entry.end()) {
    if (!image->is_string()) {
      reason = sprite.name + ": image is not a file name";
      return std::nullopt;
    }
    sprite.image = image->get<std::string>();
  }
  if (color == entry.end() && image == entry.end()) {
    reason = sprite.name + ": neither color nor image";
    return std::nullopt;
  }
  // Applies when the size is missing or written as [0, 0]; one number other than zero keeps the
  // size as written. The path must be set by now, as the warning names it.
  if (sprite.width == 0 && sprite.height == 0 && sprite.image.ends_with(".svg")) ReadImageSize(sprite, folder);
  return sprite;
}

void ReadAtlas(const std::string& atlasPath, SpriteIndex& index) {
  const auto text = Resources::LoadFile(atlasPath, ".atlas");
  if (!text) return;
  // Parsing without exceptions turns a malformed file into a discarded value, which the test below
  // reports together with a wrong layout.
  const nlohmann::json atlas = nlohmann::json::parse(*text, nullptr, false);
  const auto list = atlas.is_object() ? atlas.find("sprites") : atlas.end();
  if (atlas.is_discarded() || !atlas.is_object() || list == atlas.end() || !list->is_array()) {
    Log::Error("Sprite atlas " + atlasPath + " not read: it is not a JSON object with a \"sprites\" array");
    return;
  }
  const std::string folder = FolderOf(atlasPath);
  for (const auto& entry : *list) {
    std::string reason;
    auto sprite = ParseSprite(entry, folder, reason);
    if (!sprite) {
      Log::Error("Sprite atlas " + atlasPath + ": sprite skipped, " + reason);
      continue;
    }
    // The key ignores case, so "ui/Star" and "ui/star" count as the same sprite. Atlases come
    // sorted by path, so the one from the earlier atlas stays.
    std::string key = Resources::Key(sprite->path);
    if (index.sprites.contains(key)) {
      Log::Warning("Sprite atlas " + atlasPath + ": " + sprite->path + " is defined twice; the first stays");
      continue;
    }
    // Moving empties both, so this comes after the duplicate check and its warning, which still
    // read them.
    index.sprites.emplace(std::move(key), std::move(*sprite));
  }
}

}  // namespace

const Sprite* Sprites::Find(std::string_view path) {
  SpriteIndex& index = Index();
  if (!index.built || index.generation != Resources::Generation()) {
    index.sprites.clear();
    // Marked as built before reading, so an atlas that fails is not read and logged again at each
    // lookup.
    index.built = true;
    index.generation = Resources::Generation();
    for (const std::string& atlas : Resources::PathsWithExtension(".atlas")) ReadAtlas(atlas, index);
  }
  const auto found = index.sprites.find(Resources::Key(path));
  return found == index.sprites.end() ? nullptr : &found->second;
}

// The fresh index has `built` false, so the next Find reads the atlases again even though the root
// is the same.
void Sprites::Reset() { Index() = SpriteIndex{}; }

}  // namespace engine
