#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An ordered list of handlers. Adding appends, removing takes out the last match,
// and a change during a dispatch replaces the list as a whole, so a dispatch walks
// the list as it was when it began. Outside a dispatch the list changes in place
// (the per-frame events gain and lose handlers with every piece that comes and goes).
template <typename... Args> class Event {
public:
    template <typename C> void Add(C* owner, void (C::*method)(Args...))
    {
        Append(owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    template <typename C> void Remove(C* owner, void (C::*method)(Args...)) { RemoveMatch(owner, KeyOf(method)); }
    // Lambdas carry an owner and a key of the caller's choosing.
    void Add(const void* owner, const std::string& key, std::function<void(Args...)> fn)
    {
        Append(owner, "fn:" + key, std::move(fn));
    }
    void Remove(const void* owner, const std::string& key) { RemoveMatch(owner, "fn:" + key); }
    // Every handler of this owner.
    void RemoveOwner(const void* owner)
    {
        List& list = Writable();
        std::erase_if(list, [owner](const HandlerRef& h) { return h->owner == owner; });
    }
    void Clear() { list_ = std::make_shared<List>(); }

    void Invoke(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = list_;
        for (const auto& h : *snapshot) h->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    // As Invoke, telling `watch` the owner of each handler before it runs (tests of call order).
    template <typename W> void InvokeWatched(const W& watch, Args... args) const
    {
        const std::shared_ptr<const List> snapshot = list_;
        for (const auto& h : *snapshot) {
            watch(h->owner);
            h->fn(args...);
        }
    }

    size_t Count() const { return list_->size(); }
    bool HasHandlers() const { return !list_->empty(); }
    bool Contains(const void* owner, const std::string& key) const
    {
        for (const auto& h : *list_)
            if (h->owner == owner && h->key == "fn:" + key) return true;
        return false;
    }

private:
    struct Handler {
        const void* owner;
        std::string key;
        std::function<void(Args...)> fn;
    };
    // Shared, so that the copy a change during a dispatch makes allocates nothing per handler.
    using HandlerRef = std::shared_ptr<const Handler>;
    using List = std::vector<HandlerRef>;

    template <typename M> static std::string KeyOf(M method)
    {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    // The list to change: a copy while a dispatch still walks the current one.
    List& Writable()
    {
        if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
        return *list_;
    }
    void Append(const void* owner, std::string key, std::function<void(Args...)> fn)
    {
        Writable().push_back(std::make_shared<const Handler>(Handler{owner, std::move(key), std::move(fn)}));
    }
    void RemoveMatch(const void* owner, const std::string& key)
    {
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i]->owner == owner && (*list_)[i]->key == key) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

} // namespace engine
