#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/AllTypeEntity.h"
#include "game/core/FoodInfoInTypeTheme.h"
#include "game/core/TypeHit.h"
#include "game/core/TypeOpen.h"
#include "game/core/TypeTheme.h"
#include "game/core/ViewBlock.h"
#include <memory>
#include <string>
#include <vector>

// The game's content lists (backgrounds, card, lock and badge pictures, theme and
// view records) with their lookups, the theme of the song being played, number
// spacing, and the development text files.
class Helper : public engine::MonoBehaviour {
public:
    using Picture = std::shared_ptr<const engine::Sprite>;

    static inline Helper* inst = nullptr;

    std::vector<Picture> listBackground;
    std::vector<Picture> listTypeTheme;
    std::vector<Picture> listTypeOpen;
    std::vector<Picture> listTypeHit;
    FoodInfoInTypeTheme currentFoodInfoInTypeTheme;
    std::vector<FoodInfoInTypeTheme> listFoodInfoInTypeTheme;
    std::vector<ViewBlock> listAllView;
    Picture toggleOn;
    Picture toggleOff;

    // Development text files are read and written only in development builds.
#ifdef NDEBUG
    static inline bool developmentFiles = false;
#else
    static inline bool developmentFiles = true;
#endif

    void Awake() override;
    void OnDestroy() override;

    Picture GetSongBackgroundByTypeTheme(TypeTheme theme) const;
    Picture GetSongCardByTypeTheme(TypeTheme theme) const;
    Picture GetTypeOpen(TypeOpen typeOpen) const;
    Picture GetTypeHit(TypeHit typeHit) const;
    const FoodInfoInTypeTheme* GetFoodInfoInTypeTheme(TypeTheme theme) const;
    void SetCurrentFoodInfoInTypeThemeByNameTrack(const std::string& id);
    const ViewBlock* GetViewModelByType(AllTypeEntity kind) const;

    // "1234567" -> "1 234 567" with hair spaces between the groups of three digits.
    static std::string ConvertToStringSpace(const std::string& text);
    // content/<name>.txt; empty text outside development builds or for a name that
    // would leave the content folder.
    static std::string LoadString(const std::string& name);
    static void WriteString(const std::string& text, const std::string& name);

private:
    static int ThemeIndex(TypeTheme theme);
    static Picture PictureAt(const std::vector<Picture>& list, int index, const char* listName);
    static bool DevelopmentPath(const std::string& name, std::string& path);
};
