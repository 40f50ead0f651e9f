/*
 * Carries a defect as an exception.
 */
#include "data/loader/TableError.h"

#include <utility>

// The base is initialized before _defect, so the text is made before the defect is moved from.
TableError::TableError(TableDefect defect) : std::runtime_error(defect.ToString()), _defect(std::move(defect))
{
}
