#include <DelvoConfig/EnvRegist.h>

CEnvRegist::CEnvRegist(const CEnvRegist&)
{
}

CEnvRegist::~CEnvRegist() = default;
