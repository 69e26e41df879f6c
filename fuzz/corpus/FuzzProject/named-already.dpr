added.pas
PROGRAM P; USES ADDED; begin end.
