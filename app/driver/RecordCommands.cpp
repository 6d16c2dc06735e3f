// The driver's view of the player record: `record` reads it in its save form, `set_record`
// overwrites fields of it in place by their save-form names (a test aid).
#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "game/core/GameDataAsset.h"
#include "game/online/SaveForm.h"

namespace app {

void RegisterRecordCommands(Driver& driver);

void RegisterRecordCommands(Driver& driver) {
  Driver* d = &driver;
  auto record = [d]() -> game::GameData& {
    return *d->runtime().service<game::GameDataAsset>().record();
  };
  driver.Register("record", [record](const Json&) {
    // The driver's answers are plain JSON objects, so member order is not kept here; the save
    // form itself keeps it.
    return Json{{"record", Json::parse(game::WriteSaveForm(record()))}};
  });
  driver.Register("set_record", [record](const Json& request) {
    const Json& fields = Driver::Field(request, "fields");
    if (!fields.is_object())
      throw DriverError("field \"fields\" must be an object of record fields");
    try {
      game::OverwriteFields(record(), fields);
    } catch (const game::SaveFormError& e) {
      throw DriverError(std::string("set_record: ") + e.what() + "; nothing was changed");
    }
    return Json{{"record", Json::parse(game::WriteSaveForm(record()))}};
  });
}

}  // namespace app
