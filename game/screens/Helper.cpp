/*
 * Turns themes, lock states, hits, entity kinds and song ids into pictures or records from the
 * content lists. Picture lookups end in PictureAt, which checks the index, so callers must be
 * ready for a null picture. The two text file functions first pass their name through
 * DevelopmentPath and do nothing when it refuses.
 */
#include "game/screens/Helper.h"
#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "game/progress/PlayerInfoManager.h"
#include <algorithm>
#include <cctype>
#include <sstream>

namespace {
const char* const kHairSpace = "\xE2\x80\x8A";

// Refuses the empty part of "a//b" and the dots of "a/../b", as well as backslashes and colons,
// which can separate paths or name drives on Windows.
bool IsSafeSegment(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..") return false;
    return std::none_of(segment.begin(), segment.end(), [](char c) { return c == '\\' || c == ':' || c == '\0'; });
}

bool IsKnownTheme(TypeTheme theme)
{
    return static_cast<int32_t>(theme) >= 0 && static_cast<int32_t>(theme) < kTypeThemeCount;
}
} // namespace

void Helper::Awake() { inst = this; }

void Helper::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

// Cards and backgrounds share these numbers, so both lists must keep the same order, with slot 0
// for the remaining themes.
int Helper::ThemeIndex(TypeTheme theme)
{
    switch (theme) {
    case TypeTheme::FRUIT:
        return 1;
    case TypeTheme::SUSHI:
        return 2;
    case TypeTheme::BURGER:
        return 3;
    case TypeTheme::CAKE:
        return 4;
    default:
        return 0;
    }
}

Helper::Picture Helper::PictureAt(const std::vector<Picture>& list, int index, const char* listName)
{
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    engine::Debug::LogError(std::string("Helper: ") + listName + " has no picture " + std::to_string(index));
    return nullptr;
}

Helper::Picture Helper::GetSongCardByTypeTheme(TypeTheme theme) const
{
    return PictureAt(listTypeTheme, ThemeIndex(theme), "listTypeTheme");
}

Helper::Picture Helper::GetSongBackgroundByTypeTheme(TypeTheme theme) const
{
    // A value outside the enum's range gets the first card picture, while a known theme without
    // its own case gets background 0.
    if (!IsKnownTheme(theme)) return PictureAt(listTypeTheme, 0, "listTypeTheme");
    return PictureAt(listBackground, ThemeIndex(theme), "listBackground");
}

Helper::Picture Helper::GetTypeOpen(TypeOpen typeOpen) const
{
    return PictureAt(listTypeOpen, LockPictureIndex(typeOpen), "listTypeOpen");
}

Helper::Picture Helper::GetTypeHit(TypeHit typeHit) const
{
    const int index = BadgePictureIndex(typeHit);
    // A negative index means the hit has no badge, which is no error and is not logged.
    return index < 0 ? nullptr : PictureAt(listTypeHit, index, "listTypeHit");
}

// The pointer leads into the list itself and holds only until that list changes.
const FoodInfoInTypeTheme* Helper::GetFoodInfoInTypeTheme(TypeTheme theme) const
{
    for (const auto& record : listFoodInfoInTypeTheme)
        if (record.typeTheme == theme) return &record;
    return nullptr;
}

void Helper::SetCurrentFoodInfoInTypeThemeByNameTrack(const std::string& id)
{
    const OnePlateTrackInfo* song =
        PlayerInfoManager::inst ? PlayerInfoManager::inst->GetOnePlateTrackInfo(id) : nullptr;
    const FoodInfoInTypeTheme* record = song ? GetFoodInfoInTypeTheme(song->typeTheme) : nullptr;
    // On failure the record of the previous song stays in place.
    if (record == nullptr) {
        engine::Debug::LogError("Helper: no theme record for the song " + id);
        return;
    }
    currentFoodInfoInTypeTheme = *record;
}

const ViewBlock* Helper::GetViewModelByType(AllTypeEntity kind) const
{
    // An entry without a view is passed over, so a later one of the same kind can still match.
    for (const auto& view : listAllView)
        if (view.typeEntity == kind && view.viewEntity) return &view;
    engine::Debug::LogError(" GetViewModelByType not fount " + ToString(kind));
    return nullptr;
}

std::string Helper::ConvertToStringSpace(const std::string& text)
{
    // Text with anything but digits, such as "-1234", comes back unchanged. The unsigned char
    // matters because isdigit is undefined for negative values.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // In "1234567" a space goes in where 6 and then 3 digits remain; the test on i keeps "123"
        // from starting with one.
        if (i > 0 && (text.size() - i) % 3 == 0) out += kHairSpace;
        out += text[i];
    }
    return out;
}

bool Helper::DevelopmentPath(const std::string& name, std::string& path)
{
    if (!developmentFiles) return false;
    std::stringstream parts(name);
    std::string segment;
    bool safe = !name.empty() && name.front() != '/';
    while (safe && std::getline(parts, segment, '/')) safe = IsSafeSegment(segment);
    // getline yields no empty last part for "a/", so the closing slash is tested here. An empty
    // name is already refused, so back() is not reached for it.
    if (!safe || name.back() == '/') {
        engine::Debug::LogError("Helper: refused the development file name '" + name + "'");
        return false;
    }
    path = engine::Application::contentPath() + "/" + name + ".txt";
    return true;
}

std::string Helper::LoadString(const std::string& name)
{
    std::string path;
    if (!DevelopmentPath(name, path)) return {};
    // A file that can't be read and an empty one look the same to the caller.
    return engine::File::ReadAllText(path).value_or(std::string{});
}

void Helper::WriteString(const std::string& text, const std::string& name)
{
    std::string path;
    if (!DevelopmentPath(name, path)) return;
    std::string error;
    if (!engine::File::WriteAllText(path, text, &error))
        engine::Debug::LogError("Helper: could not write " + path + ": " + error);
}
