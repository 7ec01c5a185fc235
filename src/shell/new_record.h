// The new-record check that a won ranked game runs (with the pointer hidden).
#pragma once

void NewRecordCheck();
