Added.pas
program P ';'
uses
  Forms ';'
begin
end.
