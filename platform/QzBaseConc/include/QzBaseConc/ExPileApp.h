#pragma once
// Pile foundation data and its application object; the application's
// assignment is that of its data.

class CExPileData
{
public:
	CExPileData() {}
	virtual ~CExPileData() {}
};

class CExPileApp : public CExPileData
{
public:
	CExPileApp() {}
	CExPileApp(const CExPileApp& src) : CExPileData(src) {}
	CExPileApp& operator=(const CExPileApp& src)
	{
		CExPileData::operator=(src);
		return *this;
	}
};
