#include "ReadingState.h"

ReadingState &readingState()
{
    static ReadingState state;
    return state;
}
