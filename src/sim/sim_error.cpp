#include "sim_error.h"

#include <cstring>

namespace starbridge::sim {

std::string SystemErrorText(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

}  // namespace starbridge::sim
