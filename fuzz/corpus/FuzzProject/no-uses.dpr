it's here.pas
program P(Input, Output);
{ no uses clause }
begin end.
