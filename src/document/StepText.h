#pragma once
// The texts of "Отменить" and "Повторить": the command and the step it takes back or puts
// back, the control named as a person calls it, and the group it is in:
// "Отменить ввод «Количество» (Отопление)", "Отменить «Добавить» (Отопление)",
// "Отменить «ПДВ, Оксид азота»".

#include <string>
#include <string_view>

#include "app/Program.h"
#include "document/Grammar.h"
#include "document/Journal.h"

namespace document {

inline constexpr std::string_view kUndo = "Отменить";
inline constexpr std::string_view kRedo = "Повторить";

// The step read against the program as it stands; nullptr or a step whose control the
// program no longer has: the command alone.
std::string stepText(std::string_view command, const Command* step, app::Program& program);
// The same for a step of the journal. A step made of a dialog's fields is named by its
// dialog, "Отменить «Сведения о предприятии»"; "Добавить" that put back an entry being
// changed by the change, "Отменить «Изменить запись» (Отопление)".
std::string stepText(std::string_view command, const Entry* step, app::Program& program);

}  // namespace document
