#include <DelvoConfig/ProgramSettingMng.h>

CProgramSettingMng& CProgramSettingMng::operator=(const CProgramSettingMng&)
{
	return *this;
}

CProgramSettingMng::~CProgramSettingMng() = default;
