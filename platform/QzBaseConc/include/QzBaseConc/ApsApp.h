#pragma once
// Approach slab data and its application object; the application's
// assignment is that of its data.

class CApsData
{
public:
	CApsData() {}
	virtual ~CApsData() {}
};

class CApsApp : public CApsData
{
public:
	CApsApp() {}
	CApsApp(const CApsApp& src) : CApsData(src) {}
	CApsApp& operator=(const CApsApp& src)
	{
		CApsData::operator=(src);
		return *this;
	}
};
