#include "program_end.h"

namespace starbridge::link {

void EndProgram(const EndProgramFn& end, Ending ending)
{
    if (end)
        end(ending);
    throw ProgramEnded(std::move(ending));
}

}  // namespace starbridge::link
