// Where points and segments lie relative to the base line of a building.
#pragma once

#include "scene/paint_records.h"

// Behind is towards smaller y.
enum class LineSide { Behind, On, Front, Crossing };

LineSide SM_Relation_PointLine(KRPosition2 point, KRPosition2 a, KRPosition2 b);

// Truncated; 0 when the line has no length.
int SM_Distance_PointLine(KRPosition2 point, KRPosition2 a, KRPosition2 b);

// For a crossing segment, cut receives the point where it meets the line.
LineSide SM_Relation_LineLine_CheckCut(KRPosition2 start, KRPosition2 end, KRPosition2 a, KRPosition2 b,
                                       KRPosition2& cut);
