#include "game/online/SaveForm.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "game/core/GameDataFields.h"

namespace game {
namespace {
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

template <class Json>
Json MemberValue(const GameData& record, const GameDataField& field) {
  return std::visit(Overloaded{
                        [&](GameDataField::Integer m) { return Json(record.*m); },
                        [&](GameDataField::Flag m) { return Json(record.*m); },
                        [&](GameDataField::Text m) {
                          const auto& text = record.*m;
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

bool FitsInt32(const nlohmann::json& value) {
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

void Assign(GameData& record, const GameDataField& field, const nlohmann::json& value) {
  std::visit(Overloaded{
                 [&](GameDataField::Integer m) { record.*m = value.get<int32_t>(); },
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

void CheckMember(const GameDataField& field, const nlohmann::json& value) {
  if (!Accepts(field, value))
    throw SaveFormError("member \"" + std::string(field.name) + "\" must be " + KindName(field) +
                        ", not " + value.dump());
}
}  // namespace

nlohmann::ordered_json SaveFormJson(const GameData& record) {
  nlohmann::ordered_json form = nlohmann::ordered_json::object();
  for (const GameDataField& field : GameDataFields())
    form[std::string(field.name)] = MemberValue<nlohmann::ordered_json>(record, field);
  return form;
}

std::string WriteSaveForm(const GameData& record) {
  return SaveFormJson(record).dump();
}

std::unique_ptr<GameData> ReadSaveForm(const std::string& text) {
  nlohmann::json form;
  try {
    form = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw SaveFormError(std::string("not JSON: ") + e.what());
  }
  if (!form.is_object()) throw SaveFormError("not a JSON object");
  auto saved = std::make_unique<GameData>(GameData::BlankTag{});
  for (const GameDataField& field : GameDataFields()) {
    auto member = form.find(std::string(field.name));
    if (member == form.end()) continue;
    CheckMember(field, *member);
    Assign(*saved, field, *member);
  }
  return saved;
}

void OverwriteFields(GameData& record, const nlohmann::json& fields) {
  if (!fields.is_object()) throw SaveFormError("the fields must be a JSON object");
  for (auto& [name, value] : fields.items()) {
    const GameDataField* field = FindGameDataField(name);
    if (!field) throw SaveFormError("the record has no field \"" + name + "\"");
    CheckMember(*field, value);
  }
  for (auto& [name, value] : fields.items()) Assign(record, *FindGameDataField(name), value);
}

}  // namespace game
