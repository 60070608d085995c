#pragma once
// Design of a rectangular column.  The balanced values are stored in kgf and
// kgf-cm; the getters give tonf and tonf-m.  The rebar is laid on two
// opposite faces alike.

class CRectColumn
{
public:
	CRectColumn() {}
	virtual ~CRectColumn() {}

	double GetValue_eb() const;
	double GetValueMb() const;
	double GetValuePb() const;
	// Both faces: twice the two stored areas.
	double GetAreaRebarUsed() const;

	double m_dMb = 0.0;
	double m_dPb = 0.0;
	double m_dAs1 = 0.0;
	double m_dAs2 = 0.0;
};
