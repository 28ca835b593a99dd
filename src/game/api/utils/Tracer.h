#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// The levelled log. Its own sink discards every message; a test or tool may put another in its place.
/// Each operation takes any number of texts and numbers, which reach the sink joined by commas.
class Tracer {
public:
    static constexpr int ALL = 99;
    static constexpr int OUTPUT_LEVEL = 5;
    static constexpr int DEBUG_LEVEL = 4;
    static constexpr int INFO_LEVEL = 3;
    static constexpr int WARN_LEVEL = 2;
    static constexpr int ERROR_LEVEL = 1;
    static constexpr int OFF = 0;

    using Sink = std::function<void(int level, const std::string& text)>;

    static void setLevel(int newLevel);

    /// Gives back the sink used so far. An empty sink discards.
    static Sink setSink(Sink newSink);

    static void msg(const std::string& text, int messageLevel = ALL);
    static void output(const auto&... parts) { msg(joined(parts...), OUTPUT_LEVEL); }
    static void debug(const auto&... parts) { msg(joined(parts...), DEBUG_LEVEL); }
    static void log(const auto&... parts) { debug(parts...); }
    static void info(const auto&... parts) { msg(joined(parts...), INFO_LEVEL); }
    static void warn(const auto&... parts) { msg(joined(parts...), WARN_LEVEL); }
    static void error(const auto&... parts) { msg("3:" + joined(parts...), ERROR_LEVEL); }

private:
    template <typename T>
    static std::string asText(const T& part) {
        if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(part);
        else
            return std::string(std::string_view(part));
    }

    static std::string joined(const auto& first, const auto&... rest) {
        return (asText(first) + ... + ("," + asText(rest)));
    }
};

}  // namespace game
