/*
 * Keeps idle objects of one type in a static list, so all code using the same T shares one cache.
 * Ownership moves with the unique_ptr: Spawn takes an object out, Despawn puts it back. Nothing is
 * built here; an empty Item means nothing suitable is kept, and the caller has to make one.
 */
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// A class-wide pool of plain objects of type T.
template <typename T> class DPPoolClass {
public:
    using Item = std::unique_ptr<T>;
    using Match = std::function<bool(const T&)>;
    using Notice = std::function<void(T&)>;

    static inline std::vector<Item> cache;

    // The last kept object, or nothing.
    static Item Spawn()
    {
        if (cache.empty()) return nullptr;
        Item item = std::move(cache.back());
        cache.pop_back();
        return item;
    }
    // Spawn(match): the first kept object that matches; Spawn(onSpawn): the last one, then told.
    template <typename F> static Item Spawn(F&& matchOrOnSpawn)
    {
        // A callable that accepts const T& and returns exactly bool is a match; anything else,
        // such as a lambda taking T&, is treated as a notice.
        if constexpr (IsMatch<F>::value)
            return Take(Match(std::forward<F>(matchOrOnSpawn)));
        else
            return Notify(Spawn(), Notice(std::forward<F>(matchOrOnSpawn)));
    }
    static Item Spawn(const Match& match, const Notice& onSpawn) { return Notify(Take(match), onSpawn); }

    static void Despawn(Item item)
    {
        if (item) cache.push_back(std::move(item));
    }
    static void Despawn(Item item, const Notice& onDespawn)
    {
        if (!item) return;
        // Runs before the move, while item still owns the object.
        onDespawn(*item);
        cache.push_back(std::move(item));
    }

private:
    template <typename F, typename = void> struct IsMatch : std::false_type { };
    template <typename F>
    struct IsMatch<F, std::enable_if_t<std::is_same_v<std::invoke_result_t<F, const T&>, bool>>> : std::true_type { };

    static Item Take(const Match& match)
    {
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            if (!match(**it)) continue;
            Item item = std::move(*it);
            // The object has been moved out, so this removes an empty slot and keeps the order of
            // the rest.
            cache.erase(it);
            return item;
        }
        return nullptr;
    }
    static Item Notify(Item item, const Notice& fn)
    {
        if (item && fn) fn(*item);
        return item;
    }
};
