#include "engine/services/JsonReader.h"

#include <exception>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kQuoteLimit = 40;  // how much of a bad token an error message repeats

struct TooDeep {};

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest is the useful part.
// They quote the input, which may be any bytes: the message must stay printable ASCII so it can
// go into a log line or a JSON answer.
std::string WithoutExceptionTag(const char* what) {
  std::string text = what;
  const auto tagEnd = text.find("] ");
  if (text.starts_with("[json.exception.") && tagEnd != std::string::npos)
    text.erase(0, tagEnd + 2);
  if (text.size() > kQuoteLimit * 4) text = text.substr(0, kQuoteLimit * 4) + "...";
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
  return text;
}

std::string Refusal(std::string reason) {
  return "JSON refused: " + std::move(reason);
}

}  // namespace

JsonReadResult ReadJson(std::string_view text, const JsonLimits& limits) {
  JsonReadResult result;
  if (text.size() > limits.maxBytes) {
    result.error = Refusal("the text is " + std::to_string(text.size()) +
                           " bytes, more than the limit of " + std::to_string(limits.maxBytes));
    return result;
  }
  // The parser itself keeps its nesting on a heap stack; the callback only has to stop it.
  const auto checkDepth = [&limits](int depth, nlohmann::json::parse_event_t event,
                                    nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= limits.maxDepth) throw TooDeep{};
    return true;
  };
  try {
    result.value = nlohmann::json::parse(text.begin(), text.end(), checkDepth,
                                         /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const TooDeep&) {
    result.error =
        Refusal("nesting is deeper than the limit of " + std::to_string(limits.maxDepth));
  } catch (const nlohmann::json::out_of_range& e) {
    result.error = Refusal("a number is out of range (" + WithoutExceptionTag(e.what()) + ")");
  } catch (const nlohmann::json::exception& e) {
    result.error = Refusal(WithoutExceptionTag(e.what()));
  } catch (const std::bad_alloc&) {
    result.error = Refusal("not enough memory to read the text");
  } catch (const std::exception& e) {
    result.error = Refusal(e.what());
  }
  if (result.error.empty() && !result.value) result.error = Refusal("no value");
  if (!result.error.empty()) result.value.reset();
  return result;
}

}  // namespace engine
