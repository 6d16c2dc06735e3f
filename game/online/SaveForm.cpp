/*
 * Turns the player record into a flat JSON object and back, with the table from GameDataFields()
 * driving both directions. Each table entry holds its member pointer in a variant, so visiting it
 * picks the conversion, the type check or the error wording by the member's type. When reading, a
 * value must pass Accepts before Assign stores it. ReadSavedCopy keeps what it can and lists the
 * problems, while ReadSaveForm and OverwriteFields throw SaveFormError instead.
 */
#include "game/online/SaveForm.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/services/FlatJsonObject.h"
#include "game/core/GameDataFields.h"

namespace game {
namespace {
// Joins several lambdas into one visitor. Overload resolution on the member pointer type picks the
// lambda, so an alternative that no lambda accepts fails to compile instead of being skipped at
// run time.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// In bytes, before the "..." is added, so a summary is at most 303 bytes long.
constexpr std::size_t kSummaryLimit = 300;

template <class Json>
Json MemberValue(const GameData& record, const GameDataField& field) {
  return std::visit(Overloaded{
                        [&](GameDataField::Integer m) { return Json(record.*m); },
                        [&](GameDataField::Flag m) { return Json(record.*m); },
                        [&](GameDataField::Text m) {
                          const auto& text = record.*m;
                          // Both branches have to yield Json. An unset text is written as null,
                          // which Assign turns back into an unset text.
                          return text ? Json(*text) : Json(nullptr);
                        },
                    },
                    field.member);
}

const char* KindName(const GameDataField& field) {
  return std::visit(Overloaded{
                        [](GameDataField::Integer) { return "a 32-bit integer"; },
                        [](GameDataField::Flag) { return "true or false"; },
                        [](GameDataField::Text) { return "a string or null"; },
                    },
                    field.member);
}

// What a value is, in a few words: never the value itself, which may be huge or deep.
std::string Described(const nlohmann::json& value) {
  // These are short when dumped, so the message can show them, as in "must be a string or null,
  // not 5". The other types are told by kind alone.
  if (value.is_number() || value.is_boolean() || value.is_null()) return value.dump();
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return "no value";
}

// A whole number written with a fraction part (5.0) is still that number: reading it keeps the
// player's count rather than dropping it.
bool IsWholeInt32Float(const nlohmann::json& value) {
  if (!value.is_number_float()) return false;
  const double v = value.get<double>();
  // Both limits are exact as doubles, so the comparison has no rounding at the edges: 2147483647.0
  // passes, 2147483648.0 does not, and 5.5 already fails the floor test.
  return std::isfinite(v) && std::floor(v) == v && v >= std::numeric_limits<int32_t>::min() &&
         v <= std::numeric_limits<int32_t>::max();
}

bool FitsInt32(const nlohmann::json& value) {
  if (IsWholeInt32Float(value)) return true;
  // Has to come before the signed case, because the library also counts unsigned numbers as
  // integers. Read as int64_t, 18446744073709551615 would wrap to -1 and pass the range check.
  if (value.is_number_unsigned())
    return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  if (!value.is_number_integer()) return false;
  const int64_t v = value.get<int64_t>();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool Accepts(const GameDataField& field, const nlohmann::json& value) {
  return std::visit(Overloaded{
                        [&](GameDataField::Integer) { return FitsInt32(value); },
                        [&](GameDataField::Flag) { return value.is_boolean(); },
                        [&](GameDataField::Text) { return value.is_string() || value.is_null(); },
                    },
                    field.member);
}

// Call it only with a value that Accepts has passed for the same field. On a wrong type get()
// would throw the library's own exception rather than SaveFormError, and a number out of range
// would be narrowed silently.
void Assign(GameData& record, const GameDataField& field, const nlohmann::json& value) {
  std::visit(Overloaded{
                 [&](GameDataField::Integer m) {
                   record.*m = IsWholeInt32Float(value) ? static_cast<int32_t>(value.get<double>())
                                                        : value.get<int32_t>();
                 },
                 [&](GameDataField::Flag m) { record.*m = value.get<bool>(); },
                 [&](GameDataField::Text m) {
                   if (value.is_null())
                     (record.*m).reset();
                   else
                     record.*m = value.get<std::string>();
                 },
             },
             field.member);
}

std::string WrongType(const GameDataField& field, const std::string& what) {
  return "member \"" + std::string(field.name) + "\" must be " + KindName(field) + ", not " + what;
}

void CheckMember(const GameDataField& field, const nlohmann::json& value) {
  if (!Accepts(field, value)) throw SaveFormError(WrongType(field, Described(value)));
}

}  // namespace

std::string SavedCopy::Summary() const {
  std::string summary;
  for (const std::string& problem : problems) {
    if (!summary.empty()) summary += "; ";
    summary += problem;
    // Tested after each problem, so the loop ends at the one that crosses the limit: 290 bytes, a
    // separator of 2 and a problem of 40 make 332, which is cut to 300 plus the dots.
    if (summary.size() > kSummaryLimit) return summary.substr(0, kSummaryLimit) + "...";
  }
  return summary;
}

nlohmann::ordered_json SaveFormJson(const GameData& record) {
  nlohmann::ordered_json form = nlohmann::ordered_json::object();
  // ordered_json keeps the order of insertion, so the members come out in the order of the table.
  for (const GameDataField& field : GameDataFields())
    form[std::string(field.name)] = MemberValue<nlohmann::ordered_json>(record, field);
  return form;
}

std::string WriteSaveForm(const GameData& record) {
  return SaveFormJson(record).dump();
}

SavedCopy ReadSavedCopy(std::string_view text) {
  SavedCopy copy;
  std::string error;
  // A save form is flat: a member that nests is named and dropped, never kept or walked.
  std::optional<engine::FlatJsonObject> flat =
      engine::ReadFlatJsonObject(text, SavedCopy::kMaxBytes, error);
  // The record stays null on this path, so readable() is false for every field.
  if (!flat) {
    copy.problems.push_back(error);
    return copy;
  }
  // Starting from a blank record lets the loop simply skip a missing or refused member.
  copy.record = std::make_unique<GameData>(GameData::BlankTag{});
  for (const GameDataField& field : GameDataFields()) {
    const std::string name(field.name);
    // Only the name is looked at here, so one message covers the three possible causes.
    if (flat->nested.contains(name)) {
      copy.problems.push_back(
          WrongType(field, "a nested value, a number out of range or a text that is not UTF-8"));
      copy.unreadable.insert(name);
      continue;
    }
    auto member = flat->members.find(name);
    // An absent member is no problem: nothing is recorded and the copy can still be whole.
    if (member == flat->members.end() || member->is_discarded()) continue;
    if (!Accepts(field, *member)) {
      copy.problems.push_back(WrongType(field, Described(*member)));
      copy.unreadable.insert(name);
      continue;
    }
    Assign(*copy.record, field, *member);
  }
  return copy;
}

std::unique_ptr<GameData> ReadSaveForm(const std::string& text) {
  SavedCopy copy = ReadSavedCopy(text);
  // A text that could not be read at all has a problem recorded too, so past this test the record
  // is never null.
  if (!copy.whole()) throw SaveFormError(copy.Summary());
  return std::move(copy.record);
}

void OverwriteFields(GameData& record, const nlohmann::json& fields) {
  if (!fields.is_object()) throw SaveFormError("the fields must be a JSON object");
  // This pass only checks. Assigning in the same loop would leave the earlier fields changed when
  // a later one throws.
  for (auto& [name, value] : fields.items()) {
    const GameDataField* field = FindGameDataField(name);
    if (!field) throw SaveFormError("the record has no field \"" + name + "\"");
    CheckMember(*field, value);
  }
  // The lookup can be dereferenced untested because the first pass found every one of these names.
  for (auto& [name, value] : fields.items()) Assign(record, *FindGameDataField(name), value);
}

}  // namespace game
