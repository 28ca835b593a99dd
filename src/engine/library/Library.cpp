/*
 * Turns JSON clip descriptions into trees of display objects and shares decoded pictures among
 * them. A clip's name leads to its parsed description, which is cached, and the tree is then built
 * from it recursively, with a new set of objects for each call. Pictures stay undecoded during
 * building; they ask for their image when drawn. To decode a frame's new pictures together, call
 * `gatherPictures`, draw, call `decodeGathered`, draw again if it gave true, then call
 * `endGathering`.
 */
#include "engine/library/Library.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/display/Shape.h"
#include "engine/library/Picture.h"

namespace engine {
namespace {

using nlohmann::json;

const std::map<std::string, double DisplayObject::*> properties{
    {"x", &DisplayObject::x},           {"y", &DisplayObject::y},         {"scaleX", &DisplayObject::scaleX},
    {"scaleY", &DisplayObject::scaleY}, {"alpha", &DisplayObject::alpha}, {"rotation", &DisplayObject::rotation}};

const std::map<std::string, Ease> eases{{"linear", Ease::linear},
                                        {"hold", Ease::hold},
                                        {"in", Ease::in},
                                        {"out", Ease::out},
                                        {"in-out", Ease::inOut},
                                        {"in-back", Ease::inBack},
                                        {"out-back", Ease::outBack},
                                        {"out-bounce", Ease::outBounce},
                                        {"out-elastic", Ease::outElastic}};

// One table serves both axes as a fraction: 0 for left or top, 0.5 for the middle, 1 for right or
// bottom.
const std::map<std::string, double> alignments{{"left", 0}, {"center", 0.5}, {"right", 1},
                                               {"top", 0},  {"middle", 0.5}, {"bottom", 1}};

/// A damaged clip may name what there is not.
template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& known, const std::string& name, const char* what) {
    const auto found = known.find(name);
    if (found == known.end()) throw std::invalid_argument("it has no " + std::string(what) + " \"" + name + "\"");
    return found->second;
}

/// The list or object under a key; an empty one where the key is left out.
const json& entries(const json& description, const char* key) {
    // A null value iterates as an empty list and as an empty object, so callers can loop without a
    // check. It is static because a reference to it is returned.
    static const json none;
    const auto found = description.find(key);
    return found == description.end() ? none : *found;
}

Rect readRect(const json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

// A key that is left out keeps the value the object was constructed with, since that value is
// passed as the default.
void readPlacing(const json& description, DisplayObject& object) {
    object.name = description.value("name", "");
    for (const auto& [key, property] : properties) object.*property = description.value(key, object.*property);
    object.visible = description.value("visible", true);
    for (const auto& value : entries(description, "values").items()) object.values[value.key()] = value.value();
    if (description.contains("hit")) object.hitArea = readRect(description.at("hit"));

    // With no input given, both the object and its children take presses. "none" turns off both,
    // "children" leaves only the children, and "button" leaves only the object itself, marked as a
    // button.
    const std::string input = description.value("input", "");
    object.takesPresses = input != "none" && input != "children";
    object.isButton = input == "button";
    if (auto* container = dynamic_cast<Container*>(&object))
        container->childrenTakePresses = input.empty() || input == "children";
}

Timeline readTimeline(const json& description) {
    Timeline timeline;
    timeline.frames = description.value("frames", 1);
    for (const auto& label : entries(description, "labels").items()) timeline.labels[label.key()] = label.value();
    for (const json& stop : entries(description, "stops")) timeline.stops.push_back(stop);
    return timeline;
}

// A track's key is two numbers and perhaps an ease: [12, 0.5, "out"] eases out, while [12, 0.5] is
// linear. An unknown property or ease throws, which `makeClip` reports as a damaged clip.
Role readRole(const json& description) {
    Role role;
    for (const json& span : entries(description, "on")) role.spans.push_back({span.at(0), span.at(1)});
    for (const auto& keys : entries(description, "tracks").items()) {
        Track& track = role.tracks.emplace_back(Track{lookUp(properties, keys.key(), "property"), {}});
        for (const json& key : keys.value())
            track.keys.push_back(
                {key.at(0), key.at(1), key.size() > 2 ? lookUp(eases, key.at(2), "ease") : Ease::linear});
    }
    return role;
}

TextStyle readTextStyle(const json& description) {
    TextStyle style;
    style.font = description.value("font", "body") == "heading" ? Font::heading : Font::body;
    style.size = description.value("size", style.size);
    style.color = description.value("color", style.color);
    if (description.contains("outline")) style.outline = description.at("outline").get<Color>();
    style.outlineWidth = description.value("outlineWidth", style.outlineWidth);
    style.align = lookUp(alignments, description.value("align", "center"), "alignment");
    style.valign = lookUp(alignments, description.value("valign", "middle"), "alignment");
    style.wrap = description.value("wrap", false);
    style.markup = description.value("markup", false);
    return style;
}

// Width and height are required. Without a fill the rectangle still gets its full size, but with 0
// in place of 1 as the last argument.
std::shared_ptr<DisplayObject> buildBox(const json& description) {
    auto box = std::make_shared<Shape>();
    box->fillRect({0, 0, description.at("width"), description.at("height")}, description.value("fill", Color{}),
                  description.contains("fill") ? 1 : 0);
    return box;
}

std::shared_ptr<DisplayObject> buildText(const json& description, Typesetter& typesetter) {
    auto field = std::make_shared<TextField>(typesetter, readTextStyle(description), description.at("width"),
                                             description.at("height"));
    field->setText(description.value("text", ""));
    return field;
}

}  // namespace

Library::Library(ImageLoader& loader, const std::filesystem::path& assetFolder)
    : loader(loader), clipFolder(assetFolder / "clips"), typesetter(assetFolder / "fonts") {}

ClipPtr Library::makeClip(std::string_view name) {
    const json& description = descriptionOf(name);
    ClipPtr clip;
    try {
        clip = buildClip(description);
    } catch (const std::exception& error) {
        throw MissingArt("The library's clip \"" + std::string(name) + "\" is damaged: " + error.what());
    }
    // Set last, so the library's name replaces any that the description gave the outermost clip.
    // Nested clips keep the names that their parents' descriptions give them.
    clip->name = name;
    return clip;
}

ClipPtr Library::buildClip(const json& description) {
    // Children are built first and so step first: one that its parent brings back then shows its frame 1.
    const json& parts = entries(description, "children");
    // Kept in the order of `parts`, because the loops below pair the two by index.
    std::vector<std::shared_ptr<DisplayObject>> children;
    for (const json& part : parts) children.push_back(buildChild(part));

    auto clip = std::make_shared<Clip>(readTimeline(description), metronome);
    readPlacing(description, *clip);
    for (std::size_t i = 0; i < children.size(); ++i) clip->cast(children[i], readRole(parts[i]));
    // Masks need a second pass: a part may name a mask that stands later in the list, and the clip
    // knows it only once every child has been cast.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (parts[i].contains("mask")) children[i]->setMask(clip->child(parts[i].value("mask", "")).shared_from_this());
    return clip;
}

// A nested clip returns early because `buildClip` reads its placing itself; the leaves get theirs
// at the end. Any type other than clip, picture or text becomes a box.
std::shared_ptr<DisplayObject> Library::buildChild(const json& description) {
    const std::string type = description.value("type", "clip");
    if (type == "clip") return buildClip(description);

    std::shared_ptr<DisplayObject> leaf;
    if (type == "picture")
        leaf = std::make_shared<Picture>(*this, description.at("file"), readRect(description.at("bounds")));
    else
        leaf = type == "text" ? buildText(description, typesetter) : buildBox(description);
    readPlacing(description, *leaf);
    return leaf;
}

const json& Library::descriptionOf(std::string_view name) {
    if (const auto known = descriptions.find(name); known != descriptions.end()) return *known->second;

    std::ifstream file(clipFolder / (std::string(name) + ".json"));
    if (!file) throw MissingArt("The library has no clip \"" + std::string(name) + "\"");
    json parsed;
    try {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so fails the check below.
        parsed = json::parse(file, nullptr, false);
    } catch (const std::ios_base::failure& error) {
        throw MissingArt("The library's clip \"" + std::string(name) + "\" could not be read: " + error.what());
    }
    // Checked before the content, so that a failed read is not reported as a damaged description.
    if (file.bad()) throw MissingArt("The library's clip \"" + std::string(name) + "\" could not be read");
    auto description = std::make_shared<const json>(std::move(parsed));
    if (!description->is_object())
        throw MissingArt("The library's clip \"" + std::string(name) + "\" is damaged: it is not a clip's description");
    // Only a description that passed the checks is cached, so a failed name is read afresh next
    // time. The reference stays valid as the map grows, since the JSON lives behind its own
    // pointer.
    return *descriptions.emplace(name, std::move(description)).first->second;
}

ImagePtr Library::bitmap(std::string_view name) {
    return sharedImage("bitmaps/" + std::string(name) + ".png");
}

ImagePtr Library::sharedImage(const std::string& path) {
    ImagePtr image = images[path].lock();
    // The map holds the image weakly: once its last holder lets go, the next request loads it
    // again. An unreadable file leaves an empty entry, so it too is tried again.
    if (!image) images[path] = image = loader.loadNow(path);
    return image;
}

// An empty optional means "noted, ask again after decoding"; an optional holding a null image
// means the file proved unreadable. `held` is consulted first so that such a file is not tried
// again during this gathering.
std::optional<ImagePtr> Library::pictureImage(const std::string& path) {
    if (const auto decoded = held.find(path); decoded != held.end()) return decoded->second;
    if (!isGathering) return sharedImage(path);

    const auto known = images.find(path);
    if (known != images.end() && !known->second.expired()) return known->second.lock();
    // Many pictures may share a file, but its path is noted once.
    if (std::ranges::find(gathered, path) == gathered.end()) gathered.push_back(path);
    return std::nullopt;
}

void Library::gatherPictures() {
    isGathering = true;
}

bool Library::decodeGathered() {
    // From here on, a picture not yet seen is loaded at once instead of being noted.
    isGathering = false;
    if (gathered.empty()) return false;

    const std::vector<ImagePtr> decoded = loader.loadAllNow(gathered);
    // Results come in the order of the paths, so the index pairs them. `held` keeps each image
    // alive until the pictures have asked again; the weak entry alone would expire when `decoded`
    // goes.
    for (std::size_t each = 0; each < gathered.size(); ++each)
        images[gathered[each]] = held[gathered[each]] = decoded[each];
    gathered.clear();
    return true;
}

void Library::endGathering() {
    isGathering = false;
    gathered.clear();
    held.clear();
}

}  // namespace engine
