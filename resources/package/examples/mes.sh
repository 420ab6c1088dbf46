#!/bin/sh
# Um mês de débito automático com o zel-batch: o lote do mês com os clientes e
# os valores do lote anterior, a remessa para o EDI e o borderô em PDF. Os
# retornos do banco são processados pelo zel-retornos.timer (ou por
# "zel-batch retorno --pendentes" no fim deste script, se preferir).
#
# Uso: mes.sh EMPRESA VENCIMENTO LOTE_ANTERIOR
#   EMPRESA        o código da empresa (zel-batch empresa listar)
#   VENCIMENTO     o vencimento dos débitos, DD/MM/AAAA
#   LOTE_ANTERIOR  o lote cujos clientes e valores se repetem (zel-batch lotes)
# O primeiro lote se cria à mão, com todos os clientes e um valor:
#   zel-batch lote --empresa 1 --lote proximo --valor 10,50 --vencimento DD/MM/AAAA
# A pasta dos PDFs é $ZEL_SAIDA (por padrão, a pasta pessoal).
#
# Saída: a do último zel-batch que falhou (veja "zel-batch --help"); 0 quando
# tudo foi feito.
set -eu

empresa="$1"
vencimento="$2"
anterior="$3"
saida="${ZEL_SAIDA:-$HOME}"

criado="$(zel-batch --esperar 600 lote --empresa "$empresa" --lote proximo \
  --repetir "$anterior" --mesmos-valores --vencimento "$vencimento")"
echo "$criado"
lote="$(echo "$criado" | sed -n 's/^Próximo Nº Lote: //p')"

zel-batch --esperar 600 remessa --empresa "$empresa" --lote "$lote"
zel-batch --esperar 600 relatorio bordero --empresa "$empresa" --lote "$lote" \
  --pdf "$saida/bordero-$empresa-$lote.pdf"
zel-batch lotes --empresa "$empresa"
