#include "reporting/chinese_mode.h"

namespace game {
namespace {

bool chinese_mode = true;

}  // namespace

bool IsChineseMode() { return chinese_mode; }

void SetChineseMode(bool chinese) { chinese_mode = chinese; }

}  // namespace game
