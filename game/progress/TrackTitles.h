#pragma once

#include <map>
#include <string>

// The display titles of the songs ("Title - Artist"), by song id: content data,
// set once from the content catalogue.
class TrackTitles {
public:
    static void Set(std::map<std::string, std::string> titles);
    // The title, or "..." with an error log line when the id has none.
    static std::string Get(const std::string& id);
    static std::size_t Count();

private:
    static inline std::map<std::string, std::string> titles_;
};
