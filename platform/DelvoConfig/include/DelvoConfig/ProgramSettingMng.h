#pragma once
// Program settings of the configuration library (number texts and the
// like).  Assignment copies nothing: the settings are the program's, not
// the object's.

class CProgramSettingMng
{
public:
	CProgramSettingMng() = default;
	CProgramSettingMng(const CProgramSettingMng&) = default;
	CProgramSettingMng& operator=(const CProgramSettingMng& src);
	virtual ~CProgramSettingMng();
};
