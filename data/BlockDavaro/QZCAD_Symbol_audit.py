import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
for e in a.errors: print('ERROR', e.message)
print('ERRORS', len(a.errors))
c = collections.Counter(e.dxftype() for e in doc.modelspace())
for k, v in sorted(c.items()): print('ENTITIES', k, v)
