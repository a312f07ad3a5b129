#include "sim_error.h"

#include "text/system_errors.h"

namespace starbridge::sim {

std::string SystemErrorText(const std::string& what, int error) { return what + "：" + text::SystemErrorReason(error); }

}  // namespace starbridge::sim
