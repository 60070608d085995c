#include "VelmoCalc/stress/FemStressCalc.h"

void CFemStressCalc::SetSectionGugan(long) {}
void CFemStressCalc::SetSectionSplice(long) {}
void CFemStressCalc::MakeDanmyunMomentData(long) {}
long CFemStressCalc::GetSectionIDByJoint(long) { return -1; }
