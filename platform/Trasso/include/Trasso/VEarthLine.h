#pragma once
// One point of the ground line under the road: station and ground elevation
// (mm).

#include <mfc/Afx.h>

class CVEarthLine : public CObject
{
	DECLARE_SERIAL(CVEarthLine)
public:
	double m_dStation;
	double m_dElevation;

	CVEarthLine();
	CVEarthLine(double dStation, double dElevation);
	CVEarthLine(const CVEarthLine& src);
	CVEarthLine& operator=(const CVEarthLine& src);
	~CVEarthLine() override;

	// Record layout: station, elevation; no version.
	void Serialize(CArchive& ar) override;
};
