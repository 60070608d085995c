#pragma once
// Design of a circular column.  The balanced values are stored in kgf and
// kgf-cm; the getters give tonf and tonf-m.

class CCirColumn
{
public:
	CCirColumn() {}
	virtual ~CCirColumn() {}

	double GetValue_eb() const;
	double GetValueMb() const;
	double GetValuePb() const;

	double m_dMb = 0.0;
	double m_dPb = 0.0;
};
